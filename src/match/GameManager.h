#pragma once
// The hub: the one component through which every manager of the game scene is reached, and which holds the
// match flags read across the app. A second copy destroys its own object.
//
// This header grows with the match flow; for now it carries what the profile and the screens need of it: the
// server's user record of the signed-in account, the copy of its strikers and puck designs into the profile, and
// the match flags and values the screens read.

#include "engine/Event.h"
#include "engine/Object.h"
#include "services/accounts/User.h"

#include <array>
#include <cstdint>

namespace Vantoro::Carrom {

class UiManager;
class UIFxManager;

// The mode sent to the match service.
enum class GAME_MODE { NONE = 0, ONE_V_ONE = 1, TOURNAMENT = 2, PLAY_WITH_FRIENDS = 3 };
// The kind of match being played.
enum class GameMode { NONE = -1, ONE_VS_ONE = 0, TOURNAMENT = 1, CHALLENGER_GAME = 2, REMATCH = 3 };
enum class UserType { PLAYER = 0, SPECTATOR = 1 };
enum class TournamentMode { NONE = 0, TOURNAMENT_ONE_VS_ONE = 1, TOURNAMENT_PRO = 2, MATCH_WITH_FRIEND = 3 };

class GameManager : public Component {
public:
    static inline GameManager* Instance = nullptr;

    // Coins, by table: the stake each player puts in. The tournament table has none.
    static constexpr std::array<std::int64_t, 5> bets = {1000, 2000, 10000, 30000, 100000};

    UiManager* uiManager = nullptr;
    UIFxManager* uiFxManager = nullptr;
    // The server's user record of the last sign-in.
    User TempUser;

    // The match flags the screens read and set.
    bool isLocal = false;
    bool isTournamentGame = false;
    GAME_MODE curGameMode = GAME_MODE::NONE;
    GameMode currentGameMode = GameMode::NONE;
    TournamentMode TournamentCurrentMode = TournamentMode::NONE;
    bool OpponentFound = false;
    bool isFindingGameOpponent = false;
    bool isFindingTournamentOpponent = false;
    bool isPlayerInGame = false;
    bool returnedAfterPlayingAMultiplayerMatch = false;
    UserType userType = UserType::PLAYER;
    // The coin design of each seat.
    std::array<int, 2> playersPuckIndices{};

    Event<bool> onIsTournamentSet;

    // The stake of a table; 0 for a table number outside the stake table (the tournament table).
    static std::int64_t Bet(int table) {
        return table >= 0 && table < static_cast<int>(bets.size()) ? bets[static_cast<std::size_t>(table)] : 0;
    }

    void Wake() override;
    void OnDestroy() override;

    // Copies the record's striker, puck design and owned lists into the local profile.
    void UpdateUserStrikersAndPucks(const User& user);
};

} // namespace Vantoro::Carrom
