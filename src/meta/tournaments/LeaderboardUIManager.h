#pragma once
// The leaderboard of the current tournament: the rows received, in a list whose view builds only the rows in
// sight, a pinned row for the player that follows its own row while that is in sight and sticks to the bottom or
// the top edge otherwise, and the refresh after a match that reloads until the back end shows the player's newest
// match. A row's profile button opens the opponent card, the same one a match shows, for that player.
//
// The list and the pinned row are the view's; this component gives them their rows as a list and says
// which row is the player's.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "meta/tournaments/TournamentRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro {
class FriendSystem;
class FriendUiManager;
} // namespace Vantoro

namespace Vantoro::Carrom {

class TournamentManager;
class TournamentHandler;
class TournamentScreens;
struct GetPlayerInfo;

class LeaderboardUIManager : public Component {
public:
    // Set with the scene.
    TournamentManager* tournamentManager = nullptr;
    TournamentHandler* tournamentHandler = nullptr;
    TournamentScreens* screens = nullptr;
    // A row's friend request goes through the friends screen; the friends' client says how it went.
    FriendUiManager* friends = nullptr;
    FriendSystem* friendSystem = nullptr;
    // The list: "rows" (a list of rows as text), "count", "ownIndex", "startIndex" and "prizeCount"; it raises
    // "statsRequested" and "friendRequested" with the user id in "requestedUser", and marks the rows of "added"
    // (user ids parted by "\u001f") as befriended.
    Widget leaderBoardScrollView;
    // The pinned row: "row" (one row as text, empty to hide).
    Widget playerRankObject;

    int currentRank = 0;
    std::vector<LeaderBoardUsers> allLeaderBoardData;
    // Per tournament id, the own row's change stamps seen, at most two.
    std::map<std::string, std::vector<std::int64_t>> leaderboardValuesUpdateDisctionary;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void GotoInitialPosition();
    void ClearLeaderboardData();
    void SetLeaderBoardValues(bool isSuccess, const std::vector<LeaderBoardUsers>& LeaderBoardData,
                              const std::optional<LeaderBoardUsers>& MyPlayer);
    void ShowStats(const std::string& userId);
    void AddFriend(const std::string& userId);

    // The placeholder row after the rows received, standing for the gap before the player's place.
    static LeaderBoardUsers Placeholder();

private:
    void Publish(int startIndex);

    Subscriptions whileEnabled;
    Subscription statsTapped;
    Subscription friendTapped;
    // The request on its way, and the players befriended from this board.
    std::string askedFriend;
    std::vector<std::string> addedFriends;
};

} // namespace Vantoro::Carrom
