/*
 * Keeps three lists of player rows (friends, challenges, search results) and sends them to their
 * views as JSON. A row's action passes from OnRowAction through the row to FriendUiManager, which
 * mostly shows the loading screen and asks FriendSystem; the result comes back as an event, whose
 * handler hides the loading screen, changes the rows and publishes them. playerID carries the
 * player of the latest request from the asking method to the result handler, since most results
 * name no player. Changing a row does not update its view by itself: a Publish or Refresh has to
 * follow.
 */
#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Levels.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

#include <algorithm>

namespace Vantoro {

using Carrom::GameManager;
using Carrom::UiManager;

namespace {

FriendSystem* Client() {
    return FriendSystem::Instance;
}

FriendUiState FriendState(const FriendData& entry) {
    return entry.isChallenged ? FriendUiState::SENT_CHALLENGE : FriendUiState::CHALLENGE_FRIEND;
}

} // namespace

// ---- Rows

void FriendInfoUI::SetFriendUiState(FriendUiState newState, const FriendData& friendData, FriendUiManager* manager) {
    ChangeFriendUiState(newState);
    friendUiManager = manager;
    PlayerID = friendData._id;
    isChallenged = friendData.isChallenged;
    // The whole entry is copied, because the row later reads its name, experience, region, port
    // and picture address from it, long after the reply is gone.
    data = friendData;
}

void FriendInfoUI::ChangeFriendUiState(FriendUiState newState) {
    // Changes the row alone; the caller publishes or refreshes the list afterwards, so that many
    // rows can change for one update of the view.
    state = newState;
}

void FriendInfoUI::AddFriend() {
    if (friendUiManager)
        friendUiManager->AddFriend(PlayerID);
}

void FriendInfoUI::AcceptChallenge() {
    if (friendUiManager)
        friendUiManager->AcceptChallenge(PlayerID);
}

void FriendInfoUI::DeclineChallenge() {
    if (friendUiManager)
        friendUiManager->DeclineChallenge(PlayerID);
}

void FriendInfoUI::RemoveFriend() {
    if (friendUiManager)
        friendUiManager->RemoveFriend(PlayerID);
}

void FriendInfoUI::Challenge() {
    // The mode is set before the manager raises onChallengeFriend, so its listeners already find
    // the friends mode in the hub.
    if (GameManager* hub = GameManager::Instance)
        hub->curGameMode = Carrom::GAME_MODE::PLAY_WITH_FRIENDS;
    if (friendUiManager)
        friendUiManager->Challenge(PlayerID);
}

void FriendInfoUI::Spectate() {
    // The same test as the "spectate" flag in RowText: only a positive port leads to a match.
    if (data.port <= 0)
        return;
    if (GameManager* hub = GameManager::Instance)
        hub->Spectate(data.region, data.port);
}

// ---- The list views

std::string RowList::RowText(const FriendInfoUI& row) {
    // Empty until AskPicture has delivered a texture.
    std::string picture = row.playerTex ? row.playerTex->Address() : std::string();
    Json entry = Json::Object();
    entry.Set("id", row.PlayerID);
    entry.Set("name", row.data.name);
    entry.Set("userName", row.data.userName);
    entry.Set("level", std::to_string(Carrom::GetPlayerLevelFromExp(row.data.experience)));
    entry.Set("state", static_cast<long long>(row.state));
    entry.Set("picture", picture);
    entry.Set("spectate", row.data.port > 0);
    return entry.Dump();
}

void RowList::Publish(const FriendRows& rows) const {
    if (!view)
        return;
    std::string text = "[";
    bool first = true;
    for (const auto& row : rows) {
        // Hidden rows are left out altogether, so a position in the view is a position among the
        // shown rows, which Refresh has to count the same way.
        if (!row->shown)
            continue;
        if (!first)
            text += ',';
        first = false;
        text += RowText(*row);
    }
    text += ']';
    view.Call("setRows", {text});
}

void RowList::Refresh(const FriendRows& rows, const FriendInfoUI& row) const {
    // A hidden row has no place in the view; its changes go out with the next Publish that shows
    // it.
    if (!view || !row.shown)
        return;
    // Counts only the shown rows before the wanted one: with rows A, B (hidden) and C, refreshing
    // C sends index 1, not 2.
    double index = 0;
    for (const auto& each : rows) {
        if (each.get() == &row) {
            view.Call("setRow", {index, RowText(row)});
            return;
        }
        if (each->shown)
            ++index;
    }
}

// ---- The screen

void FriendUiManager::OnEnable() {
    // Added before the client is looked up, so push messages are handled even when there is no
    // FriendSystem.
    whileEnabled += FirebaseHandler::onMessageReceived.Add(
        [this](const PushData& data, bool inGame) { OnFirebaseMessageReceived(data, inGame); });
    FriendSystem* client = Client();
    if (!client)
        return;
    whileEnabled += client->onAddFriend.Add([this](bool ok) { OnAddFriend(ok); });
    whileEnabled += client->onRemoveFriend.Add([this](bool ok) { OnRemoveFriend(ok); });
    whileEnabled +=
        client->onSearchUser.Add([this](bool ok, const std::vector<FriendData>* list) { OnSearchUser(ok, list); });
    whileEnabled += client->onGetFriendsList.Add(
        [this](bool ok, const std::vector<FriendData>* list) { OnGetFriendsList(ok, list); });
    whileEnabled += client->onGetChallengesList.Add(
        [this](bool ok, const std::vector<FriendData>* list) { OnGetChallengesList(ok, list); });
    whileEnabled += client->onChallengeFriend.Add(
        [this](bool ok, const ChallengeFriendData* challenge) { OnChallengeFriend(ok, challenge); });
    whileEnabled +=
        client->onAcceptChallenge.Add([this](bool ok, const Carrom::RoomData* room) { OnAcceptChallenge(ok, room); });
    whileEnabled += client->onDeclineChallenge.Add([this](bool ok) { OnDeclineChallenge(ok); });
}

void FriendUiManager::OnDisable() {
    // The handlers capture this, so they are dropped here and added anew by the next OnEnable.
    whileEnabled.Clear();
}

std::shared_ptr<FriendInfoUI> FriendUiManager::FindRow(const FriendRows& rows, std::string_view id) {
    auto found = std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row->PlayerID == id; });
    return found == rows.end() ? nullptr : *found;
}

std::shared_ptr<FriendInfoUI> FriendUiManager::CreateRow(FriendRows& rows, FriendUiState state,
                                                         const FriendData& friendData) {
    auto row = std::make_shared<FriendInfoUI>();
    // The row gets this manager as its way back; without it the row's own actions would do
    // nothing.
    row->SetFriendUiState(state, friendData, this);
    // Nothing is published here: callers add a whole batch of rows and publish once. Shared
    // ownership lets a picture download hold the row weakly and notice when it has left the list.
    rows.push_back(row);
    return row;
}

void FriendUiManager::RefreshRow(const FriendInfoUI& row) {
    for (auto [rows, view] :
         {std::pair{&friendList, &friendListParent}, std::pair{&challengeList, &challengeListParent},
          std::pair{&searchList, &searchListParent}})
        if (std::any_of(rows->begin(), rows->end(), [&](const auto& each) { return each.get() == &row; }))
            view->Refresh(*rows, row);
}

void FriendUiManager::PublishAll() {
    friendListParent.Publish(friendList);
    challengeListParent.Publish(challengeList);
    searchListParent.Publish(searchList);
}

void FriendUiManager::SetSearchFieldEditable(bool editable) {
    searchField.Set("readOnly", !editable);
}

void FriendUiManager::ToggleLoading(bool show) {
    if (show)
        loadingScreen.Show();
    else
        loadingScreen.Hide();
}

// ---- Requests

FriendSystem* FriendUiManager::BeginRequest(const std::string& id) {
    ToggleLoading(true);
    // Kept because results such as onRemoveFriend report only success; their handlers find the row
    // by this id. There is room for one id, that of the latest request.
    playerID = id;
    return Client();
}

void FriendUiManager::AddFriend(const std::string& id) {
    if (FriendSystem* client = BeginRequest(id))
        client->AddFriend(id);
}

void FriendUiManager::Challenge(const std::string& id) {
    // No request goes out yet. The id waits here until a theme is chosen and
    // OnSelectChallengeTheme sends it along.
    playerID = id;
    onChallengeFriend.Raise();
}

void FriendUiManager::AcceptChallenge(const std::string& id) {
    if (FriendSystem* client = BeginRequest(id))
        client->AcceptChallenge(id);
}

void FriendUiManager::DeclineChallenge(const std::string& id) {
    if (FriendSystem* client = BeginRequest(id))
        client->DeclineChallenge(id);
}

void FriendUiManager::RemoveFriend(const std::string& id) {
    if (FriendSystem* client = BeginRequest(id))
        client->RemoveFriend(id);
}

void FriendUiManager::OnSelectChallengeTheme(int theme) {
    ToggleLoading(true);
    if (FriendSystem* client = Client())
        client->ChallengeFriend(playerID, theme);
}

void FriendUiManager::AddFriendSearch() {
    std::string query = Trim(addFriendField.Text());
    // A query of blanks alone ends here, before the loading screen is shown, since no result would
    // come to hide it.
    if (query.empty())
        return;
    ToggleLoading(true);
    if (FriendSystem* client = Client())
        client->SearchUser(query);
}

// ---- The screen's controls

void FriendUiManager::SelectTab(bool friends) {
    friendToggle.SetIsOn(friends);
    challengeToggle.SetIsOn(!friends);
    friendTab.SetActive(friends);
    challengeTab.SetActive(!friends);
}

void FriendUiManager::ShowFriends() {
    SelectTab(true);
    ShowFriendList();
}

void FriendUiManager::ShowChallenges() {
    SelectTab(false);
    ShowChallengedList();
}

FriendSystem* FriendUiManager::BeginListFetch() {
    // Remove mode ends before the fetch, because MergeList gives new rows their normal state and
    // leaves kept challenge rows as they are; otherwise one list would mix both modes.
    if (currentRemoveState)
        ToggleRemoveState();
    searchField.SetText("");
    // Called directly after the field is cleared, so the rows already held are filtered by the new
    // text without waiting for the reply.
    OnEditSearchFriendList();
    ToggleLoading(true);
    return Client();
}

void FriendUiManager::ShowFriendList() {
    if (FriendSystem* client = BeginListFetch())
        client->GetFriendList();
}

void FriendUiManager::ShowChallengedList() {
    if (FriendSystem* client = BeginListFetch())
        client->GetChallengeList();
}

void FriendUiManager::ToggleRemoveState() {
    // One switch covers friends and challenges together. Search rows have no remove state and are
    // left alone.
    currentRemoveState = !currentRemoveState;
    for (auto& row : challengeList)
        row->ChangeFriendUiState(currentRemoveState ? FriendUiState::DECLINE_CHALLENGE
                                                    : FriendUiState::ACCEPT_CHALLENGE);
    // The state itself is overwritten by REMOVE_FRIEND, so the way back relies on isChallenged: a
    // row in SENT_CHALLENGE goes to REMOVE_FRIEND and returns to SENT_CHALLENGE.
    for (auto& row : friendList)
        row->ChangeFriendUiState(currentRemoveState  ? FriendUiState::REMOVE_FRIEND
                                 : row->isChallenged ? FriendUiState::SENT_CHALLENGE
                                                     : FriendUiState::CHALLENGE_FRIEND);
    friendListParent.Publish(friendList);
    challengeListParent.Publish(challengeList);
}

bool FriendUiManager::NameMatches(std::string_view name, std::string_view filter) {
    // Blanks around the filter and letter case do not count: " ANN " finds "Joanna".
    return Extensions::Contains(name, Trim(filter), StringComparison::OrdinalIgnoreCase);
}

void FriendUiManager::OnEditSearchFriendList() {
    std::string filter = searchField.Text();
    // The one search field filters both lists, whichever tab is open. Rows are only hidden, never
    // removed, so a shorter filter brings them back.
    for (FriendRows* rows : {&friendList, &challengeList})
        for (auto& row : *rows)
            row->shown = NameMatches(row->data.name, filter);
    friendListParent.Publish(friendList);
    challengeListParent.Publish(challengeList);
}

void FriendUiManager::OnSearchScreenExit() {
    addFriendField.SetText("");
    // Dropping the rows also ends the interest of picture downloads still under way: their weak
    // pointers no longer lock.
    searchList.clear();
    searchListParent.Publish(searchList);
}

void FriendUiManager::OnRowAction(const FriendRows& rows, std::string_view action, const std::string& id) {
    // The row may be gone by now (a list reply replaced it): then the action does nothing.
    std::shared_ptr<FriendInfoUI> row = FindRow(rows, id);
    if (!row)
        return;
    // The action must fit the row's present state, because the view may still show an older
    // button: a "remove" that arrives after remove mode has ended is ignored. Spectating and
    // pictures do not depend on the state and make their own checks.
    if (action == "add" && row->state == FriendUiState::ADD_FRIEND)
        row->AddFriend();
    else if (action == "challenge" && row->state == FriendUiState::CHALLENGE_FRIEND)
        row->Challenge();
    else if (action == "accept" && row->state == FriendUiState::ACCEPT_CHALLENGE)
        row->AcceptChallenge();
    else if (action == "decline" && row->state == FriendUiState::DECLINE_CHALLENGE)
        row->DeclineChallenge();
    else if (action == "remove" && row->state == FriendUiState::REMOVE_FRIEND)
        row->RemoveFriend();
    else if (action == "spectate")
        row->Spectate();
    else if (action == "picture")
        AskPicture(row);
}

// The first time a row is in sight it fetches its picture; the download outlives the row, and a row that is gone
// when it arrives takes nothing.
void FriendUiManager::AskPicture(const std::shared_ptr<FriendInfoUI>& row) {
    if (row->pictureAsked || row->data.imageUrl.empty())
        return;
    // Marked before the download starts, so that further "picture" actions for this row do not
    // start it again.
    row->pictureAsked = true;
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->uiManager)
        return;
    // The callback owns neither the row nor the manager; a strong pointer would keep a removed row
    // alive until the download ends.
    std::weak_ptr<FriendInfoUI> weak = row;
    Weak<FriendUiManager> self(this);
    hub->uiManager->GetProfilePic(
        row->data.imageUrl, {},
        [weak, self](bool ok, const std::string& picture, const std::string&) {
            auto alive = weak.lock();
            if (!ok || !alive || !self)
                return;
            std::unique_ptr<Texture> cropped = Extensions::GetCroppedImage(picture);
            if (!cropped)
                return;
            alive->playerTex = std::move(cropped);
            // Sends just this row to the list that holds it. If a filter hides the row now, the
            // texture stays with it and goes out with a later Publish.
            self->RefreshRow(*alive);
        },
        row->PlayerID);
}

// ---- Results

void FriendUiManager::OnAddFriend(bool ok) {
    ToggleLoading(false);
    SetSearchFieldEditable(ok);
    if (!ok || searchList.empty())
        return;
    auto searched = FindRow(searchList, playerID);
    if (!searched)
        return;
    // A player already listed gets no second row. The new row copies the data but not the texture,
    // so it asks for its own picture.
    if (!FindRow(friendList, playerID))
        CreateRow(friendList, FriendUiState::CHALLENGE_FRIEND, searched->data);
    searched->ChangeFriendUiState(FriendUiState::CHALLENGE_FRIEND);
    friendListParent.Publish(friendList);
    // The search row changed only its state and is updated in place, while the friend list may
    // have gained a row and was published whole.
    RefreshRow(*searched);
}

void FriendUiManager::DropRow(FriendRows& rows, const RowList& view) {
    // Removes the row of the latest request's player, and publishes only if there was one.
    if (std::erase_if(rows, [this](const auto& row) { return row->PlayerID == playerID; }) > 0)
        view.Publish(rows);
}

void FriendUiManager::OnRemoveFriend(bool ok) {
    ToggleLoading(false);
    if (ok)
        DropRow(friendList, friendListParent);
}

void FriendUiManager::OnSearchUser(bool ok, const std::vector<FriendData>* list) {
    ToggleLoading(false);
    // A search the services refused or never answered leaves no earlier results standing as if they were its own.
    searchList.clear();
    if (!ok) {
        searchListParent.Publish(searchList);
        if (GameManager* hub = GameManager::Instance; hub && hub->uiManager)
            hub->uiManager->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
        return;
    }
    // A success without a list counts as no results: the emptied list is published.
    if (list)
        for (const FriendData& entry : *list)
            CreateRow(searchList, FriendUiState::ADD_FRIEND, entry);
    searchListParent.Publish(searchList);
}

// Rows that the reply still lists stay the same rows (their pictures are not fetched again); the others go, and the
// new entries come after the kept rows, in reply order.
void FriendUiManager::MergeList(FriendRows& rows, const std::vector<FriendData>& list, bool refill) {
    // Collects the entries that have no row yet, each player once even if the reply repeats one.
    // Rows A, B, C with the reply D, C, A, D give fresh = D, then B goes, and the list ends as A,
    // C, D. The pointers lead into the reply, which outlives this call.
    std::vector<const FriendData*> fresh;
    for (const FriendData& entry : list)
        if (!FindRow(rows, entry._id) &&
            std::none_of(fresh.begin(), fresh.end(), [&](const FriendData* seen) { return seen->_id == entry._id; }))
            fresh.push_back(&entry);
    for (std::size_t i = 0; i < rows.size();) {
        auto match = std::find_if(list.begin(), list.end(),
                                  [&](const FriendData& entry) { return entry._id == rows[i]->PlayerID; });
        if (match == list.end()) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            // The next row has moved into position i, so the index must not advance.
            continue;
        }
        // A friends reply overwrites state and data of kept rows, so a new challenge mark or port
        // shows. Kept challenge rows stay untouched, and new ones start as ACCEPT_CHALLENGE.
        if (refill)
            rows[i]->SetFriendUiState(FriendState(*match), *match, this);
        ++i;
    }
    for (const FriendData* entry : fresh)
        CreateRow(rows, refill ? FriendState(*entry) : FriendUiState::ACCEPT_CHALLENGE, *entry);
}

void FriendUiManager::OnGetList(FriendRows& rows, bool ok, const std::vector<FriendData>* list, bool refill) {
    ToggleLoading(false);
    SetSearchFieldEditable(ok);
    // A failed fetch leaves the earlier rows standing, only with the search field locked.
    if (!ok || !list)
        return;
    MergeList(rows, *list, refill);
    // Applies the search text to the rows just added and publishes, which is why MergeList does
    // not publish itself.
    OnEditSearchFriendList();
}

void FriendUiManager::OnGetFriendsList(bool ok, const std::vector<FriendData>* list) {
    OnGetList(friendList, ok, list, true);
}

void FriendUiManager::OnGetChallengesList(bool ok, const std::vector<FriendData>* list) {
    OnGetList(challengeList, ok, list, false);
}

void FriendUiManager::OnDeclineChallenge(bool ok) {
    ToggleLoading(false);
    if (ok)
        DropRow(challengeList, challengeListParent);
}

void FriendUiManager::OnAcceptChallenge(bool ok, const Carrom::RoomData* room) {
    ToggleLoading(false);
    if (!ok || !room)
        return;
    // The challenge is used up, so its row goes before the listeners of onRecievedGame act on the
    // room.
    DropRow(challengeList, challengeListParent);
    onRecievedGame.Raise(*room);
}

void FriendUiManager::OnChallengeFriend(bool ok, const ChallengeFriendData* challenge) {
    ToggleLoading(false);
    SetSearchFieldEditable(ok);
    if (!ok || !challenge)
        return;
    if (challenge->alreadyChallenged) {
        // The friend had already sent a challenge. playerID now takes the challenger's id, because
        // both popup answers read it when they are pressed and OnAcceptChallenge or
        // OnDeclineChallenge then drops the row by it.
        playerID = challenge->challengerId;
        GameManager* hub = GameManager::Instance;
        if (!hub || !hub->uiManager)
            return;
        hub->uiManager->popup.Show(
            Constants::POPUP_CHALLENGE_FRIEND_TITLE, Constants::POPUP_FRIEND_ALREADY_CHALLENGED_MESSAGE,
            PopUpType::OkCancel, [this] { AcceptChallenge(playerID); }, [this] { DeclineChallenge(playerID); },
            Constants::LOCAL_ACCEPT_STRING, Constants::LOCAL_DECLINE_STRING);
        // No challenge of the player's own was placed here, so no row is marked as sent.
        return;
    }
    // The player may stand in both lists, so both rows are marked. isChallenged is set along with
    // the state so that leaving remove mode restores SENT_CHALLENGE.
    for (FriendRows* rows : {&friendList, &searchList})
        if (auto row = FindRow(*rows, playerID)) {
            row->ChangeFriendUiState(FriendUiState::SENT_CHALLENGE);
            row->isChallenged = true;
            RefreshRow(*row);
        }
    // The way back from the table screen asks for the list as the challenge goes out, and the services may answer
    // that from before it: the list is asked for again now that they know of the challenge.
    ShowFriendList();
}

} // namespace Vantoro
