/*
 * Gathers the rows of a tournament's leaderboard and hands them to the view as packed text, one
 * string per column. Replies arrive through the tournament manager's event while the screen is
 * enabled; each adds its rows to allLeaderBoardData, and Publish then sends the whole board again.
 * Because rows are added to those already held, ClearLeaderboardData has to run before a different
 * board is loaded. Taps come back from the view as signals with a user id, and lead to a profile
 * card or a friend request.
 */
#include "meta/tournaments/LeaderboardUIManager.h"

#include "core/Extensions.h"
#include "engine/Json.h"
#include "match/GameManager.h"
#include "meta/Amounts.h"
#include "meta/DeviceTime.h"
#include "meta/PlayerRecord.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "meta/tournaments/TournamentScreens.h"
#include "screens/UiManager.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"
#include "services/social/OpponentProfile.h"

#include <algorithm>

namespace Vantoro::Carrom {

namespace {

// Between the rows of a column, and between the fields of the pinned row.
constexpr char GAP = '\x1f';
// Between the pages of a column. The view splits a column into pages once, and a page into its rows only when one
// of them comes into sight: a long board then makes a few hundred texts for the view's script, not tens of
// thousands that its collector would sweep again and again.
constexpr char PAGE = '\x1e';
// With 130 rows the pages hold 64, 64 and 2. The number is also sent to the view as pageRows, so
// both sides split alike.
constexpr std::size_t PAGE_ROWS = 64;

// A field as the view gets it: never holding a separator.
std::string Cell(std::string text) {
    // User names are free text. A separator inside one would shift every later row of its column
    // against the other columns.
    std::erase_if(text, [](char c) { return c == GAP || c == PAGE; });
    return text;
}

} // namespace

// Stands below the loaded rows while the player's own place lies further down. The rank -2 is its
// only mark: SetLeaderBoardValues finds it by that value and removes it before adding rows.
LeaderBoardUsers LeaderboardUIManager::Placeholder() {
    LeaderBoardUsers row;
    row.rank = -2;
    return row;
}

void LeaderboardUIManager::Start() {
    // The signal brings no argument; the tapped user's id is read from the view's requestedUser
    // property.
    statsTapped = leaderBoardScrollView.Connect(
        "statsRequested", [this] { ShowStats(AsText(leaderBoardScrollView.Get("requestedUser"))); });
    friendTapped = leaderBoardScrollView.Connect(
        "friendRequested", [this] { AddFriend(AsText(leaderBoardScrollView.Get("requestedUser"))); });
    GotoInitialPosition();
}

void LeaderboardUIManager::OnEnable() {
    if (tournamentManager)
        whileEnabled += tournamentManager->OnLeaderBoardRecieved.Add(
            [this](bool ok, const auto& rows, const auto& own) { SetLeaderBoardValues(ok, rows, own); });
    if (friendSystem)
        whileEnabled += friendSystem->onAddFriend.Add([this](bool ok) {
            // The event says only whether a request succeeded, not for whom, so the id comes from
            // askedFriend. It is cleared after a failure too, so that a later success is not
            // credited to the earlier user.
            if (ok && !askedFriend.empty() &&
                std::find(addedFriends.begin(), addedFriends.end(), askedFriend) == addedFriends.end()) {
                addedFriends.push_back(askedFriend);
                std::string added;
                for (const std::string& id : addedFriends)
                    added += (added.empty() ? "" : std::string(1, GAP)) + id;
                leaderBoardScrollView.Set("added", added);
            }
            askedFriend.clear();
        });
}

void LeaderboardUIManager::OnDisable() {
    whileEnabled.Clear();
}

void LeaderboardUIManager::GotoInitialPosition() {
    ClearLeaderboardData();
    playerRankObject.Set("row", std::string());
}

// Publishing the empty list makes the view drop its rows as well.
void LeaderboardUIManager::ClearLeaderboardData() {
    allLeaderBoardData.clear();
    Publish(0);
}

// Handles one reply. A reply with the own row starts the view at the top; one without it is
// treated as a further batch and starts near its first new row.
void LeaderboardUIManager::SetLeaderBoardValues(bool isSuccess, const std::vector<LeaderBoardUsers>& rows,
                                                const std::optional<LeaderBoardUsers>& own) {
    GameManager* hub = GameManager::Instance;
    if (own && tournamentManager) {
        std::int64_t stamp = DeviceTime::ParseUtc(own->updatedAt).value_or(0);
        // Between replies this holds one time stamp per tournament. While a newer board is
        // awaited, the reply's stamp is added and compared: with 100 held, another 100 means the
        // board has not moved, so ShowLeaderboard is called again; a 160 lowers the flag. Either
        // way the latest stamp alone is kept. An unreadable time counts as 0, which is never later
        // than a held stamp from 1970 onwards.
        auto& stamps = leaderboardValuesUpdateDisctionary[tournamentManager->CurrentTournamentId()];
        if (stamps.empty() || (hub && hub->needsUpdatedLeaderboard))
            stamps.push_back(stamp);
        if (stamps.size() > 1) {
            bool moved = stamps[0] < stamps[1];
            stamps.clear();
            stamps.push_back(stamp);
            if (moved) {
                if (hub)
                    hub->needsUpdatedLeaderboard = false;
            } else if (screens) {
                screens->ShowLeaderboard();
            }
        }
    }
    // The rows already held are left as they were; only the screen changes.
    if (!isSuccess) {
        if (UiManager* ui = GameManager::Screens()) {
            ui->ToggleLoading(false);
            ui->ShowHomeScreen();
        }
        return;
    }
    if (own) {
        currentRank = own->rank;
        // The view gets the pinned row as one text, so the order of the fields is fixed: rank,
        // name, id, picture, points.
        playerRankObject.Set("row", std::to_string(own->rank) + GAP + Cell(own->userName) + GAP + Cell(own->UserID) +
                                        GAP + Cell(own->imageUrl) + GAP + WithThousands(own->points));
    }
    // The placeholder goes first, so that the new rows follow directly on the old ones and a row's
    // index stays its rank less one, which Publish counts on.
    std::erase_if(allLeaderBoardData, [](const LeaderBoardUsers& row) { return row.rank == -2; });
    allLeaderBoardData.insert(allLeaderBoardData.end(), rows.begin(), rows.end());
    // With 100 rows held and a rank of 120, the placeholder becomes row 101. A rank of 0, no place
    // yet, never adds one.
    if (static_cast<int>(allLeaderBoardData.size()) < currentRank)
        allLeaderBoardData.push_back(Placeholder());
    // Five rows of the earlier batch stay in view above the new ones: 50 held and 50 arriving,
    // with no placeholder, give 100 - 50 - 5 = 45. A short board starts at 0.
    int start = own ? 0 : std::max(0, static_cast<int>(allLeaderBoardData.size()) - static_cast<int>(rows.size()) - 5);
    Publish(start);
    if (tournamentHandler)
        tournamentHandler->GetTournamentLimits(0.5f);
    if (screens)
        screens->ChangeStateofEntertouranmentBtn(false);
}

// Sends the full board each time, not just what was added. The four columns must keep the same
// number of entries in the same order, as the view can match them by position only.
void LeaderboardUIManager::Publish(int startIndex) {
    int ownIndex = -1;
    // Rank 7 is looked for at index 6 and accepted only if that row really says 7. This also keeps
    // the placeholder from being marked as the player's row; -1 means that the row is not loaded.
    if (currentRank > 0 && currentRank <= static_cast<int>(allLeaderBoardData.size()) &&
        allLeaderBoardData[static_cast<std::size_t>(currentRank - 1)].rank == currentRank)
        ownIndex = currentRank - 1;
    int prizes = 0;
    if (tournamentManager && tournamentManager->PrizeList())
        prizes = static_cast<int>(tournamentManager->PrizeList()->size());
    // Column by column, page by page; the view builds only the rows in sight.
    std::string names, ids, images, points;
    for (std::size_t i = 0; i < allLeaderBoardData.size(); ++i) {
        const LeaderBoardUsers& row = allLeaderBoardData[i];
        if (i > 0) {
            // The separator goes before a row, never after the last, so no column ends in an empty
            // entry. Row index 64 is the first to open a new page.
            char between = i % PAGE_ROWS == 0 ? PAGE : GAP;
            names += between;
            ids += between;
            images += between;
            points += between;
        }
        names += Cell(row.userName);
        ids += Cell(row.UserID);
        images += Cell(row.imageUrl);
        points += WithThousands(row.points);
    }
    leaderBoardScrollView.Set("pageRows", static_cast<double>(PAGE_ROWS));
    leaderBoardScrollView.Set("prizeCount", static_cast<double>(prizes));
    leaderBoardScrollView.Set("ownIndex", static_cast<double>(ownIndex));
    leaderBoardScrollView.Set("startIndex", static_cast<double>(startIndex));
    leaderBoardScrollView.Set("names", names);
    leaderBoardScrollView.Set("ids", ids);
    leaderBoardScrollView.Set("images", images);
    leaderBoardScrollView.Set("points", points);
    // The count last, and always anew, so that the view reads the columns even when it is unchanged.
    leaderBoardScrollView.Set("rows", 0.0);
    leaderBoardScrollView.Set("rows", static_cast<double>(allLeaderBoardData.size()));
}

// The request can outlast this screen, so the reply holds it weakly and looks the screens up again
// instead of keeping the earlier pointer.
void LeaderboardUIManager::ShowStats(const std::string& userId) {
    if (userId.empty())
        return;
    UiManager* ui = GameManager::Screens();
    if (ui)
        ui->ToggleLoading(true);
    Weak<LeaderboardUIManager> self(this);
    FetchPlayerRecord(userId, [self](bool ok, const GetPlayerInfo& record) {
        UiManager* screens = GameManager::Screens();
        if (!self)
            return;
        if (screens)
            screens->ToggleLoading(false);
        if (!ok) {
            if (screens)
                screens->popup.Show("Oops!", "Something went wrong!");
            return;
        }
        // The same card as the opponent's in a match, with its own win rate and friend buttons.
        if (screens && screens->opponentProfile)
            screens->opponentProfile->ShowRecord(record);
    });
}

void LeaderboardUIManager::AddFriend(const std::string& userId) {
    if (userId.empty() || !friends)
        return;
    // Set before the request goes out, so that the id is in place whenever the answer arrives.
    askedFriend = userId;
    friends->AddFriend(userId);
}

} // namespace Vantoro::Carrom
