#pragma once
// The opponent card: another player's profile (name, user name, flag, picture, level and its bar, total coins,
// striker and puck design, games won, win rate, streaks and tournament results), with a button to add him as a
// friend or to remove him. It is filled for the opponent of the running match and for a player picked elsewhere
// (the leaderboard). It follows every add and remove result of the friends client, whoever asked, for its life.
//
// Names come from players and are shown literally. A striker or puck number that names no picture shows the
// default one.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "match/GetPlayerInfo.h"

#include <memory>

namespace Vantoro {

class Texture;

struct OpponentViewInfoUI {
    View playerViewInfo;
    Label playerName;
    Label playerUsername;
    Label userLevel;
    Slider experienceSlider;
    Image playerPhoto;
    Widget photoLoading;
    Label playerTotalGold;
    Image playerStriker;
    Image playerPuck;
    Label countryFlagImage;
    Label countryFlagMaskImage;
    Widget addFriendButtonGO;
    Widget removeFriendButtonGO;
    Button addFriendButton;
    Label gamesWonCount;
    Label WinRateCount;
    Label CurrentWinStreak;
    Label BestWinStreakCount;
    Label tournamentsPlayedCount;
    Label lastTournamentRank;
    Label bestTournamentRank;
    Label tournamentsWonCount;
};

class OpponentProfile : public Component {
public:
    OpponentViewInfoUI opponentViewInfoUI;
    Carrom::GetPlayerInfo playerInfo;
    // The REST base address, for a card opened from a friends list.
    std::string serverUrl;

    void Start() override;

    void AddOpponentsDetails(const Carrom::GetPlayerInfo& OpponentInfo);
    void ResetOpponentProfile();
    // Opens the card for a player picked from a list: cleared at once, filled when his record arrives.
    void ShowPlayer(const std::string& id);
    // Opens the card for a player whose record the caller has already (the leaderboard's).
    void ShowRecord(const Carrom::GetPlayerInfo& record);
    void AddFriend();
    void RemoveFriend();
    void OnFriendAdded(bool ok);
    void OnFriendRemoved(bool ok);

    // "77%" for 7 wins in 9 games; "--" without games.
    static std::string WinRate(int gamesWon, int gamesPlayed);

private:
    void OnPictureArrived(const std::string& picture, const std::string& id);
    void Loading(bool show);

    std::shared_ptr<Texture> photo;
    // The player whose record the card waits for.
    std::string shownFor;
    Subscriptions forLife;
};

} // namespace Vantoro
