#pragma once
// The one component that talks to the back end about friends: adding and removing a friend, searching users,
// listing friends and received challenges, challenging a friend to a table, and answering a received challenge.
// Each operation sends one request with the session and raises one event with the outcome; a result counts as
// successful only when the request succeeded and the reply's `status` is true. It also keeps the ids of the player's
// friends, which the opponent card reads to offer adding or removing a friend.
//
// Addresses are serverUrl + "/" + a path; the paths are settings (without a leading "/"), except accepting, which
// has a fixed path. Nothing is stored on the phone, nothing is retried and no message is shown here.

#include "engine/Event.h"
#include "engine/Object.h"
#include "services/social/FriendRecords.h"

#include <map>
#include <string>
#include <vector>

namespace Vantoro {

class FriendUiManager;

class FriendSystem : public Component {
public:
    static inline FriendSystem* Instance = nullptr;
    static constexpr std::string_view ACCEPT_CHALLENGE_PATH = "v2/friend/acceptChallenge";

    Vantoro::FriendUiManager* friendUiManager = nullptr;
    Vantoro::FriendUiManager* FriendUiManager() const { return friendUiManager; }

    // Settings of the scene.
    std::string serverUrl;
    std::string addFriendUrl = "v1/friend/addFriend";
    std::string removeFriendUrl = "v1/friend/removeFriend";
    std::string challengeFriendUrl = "v1/friend/challengeFriend";
    // Kept with the others; accepting goes to ACCEPT_CHALLENGE_PATH.
    std::string acceptChallengeUrl = "v2/friend/acceptChallenge";
    std::string declineChallengeUrl = "v1/friend/declineChallenge";
    std::string searchUserUrl = "v1/friend/searchUser";
    std::string getFriendsUrl = "v1/friend/getFriends";
    std::string getChallengeListUrl = "v1/friend/getChallenges";

    Event<bool> onAddFriend;
    Event<bool> onRemoveFriend;
    // A list that is absent arrives as nullptr.
    Event<bool, const std::vector<FriendData>*> onSearchUser;
    Event<bool, const std::vector<FriendData>*> onGetFriendsList;
    Event<bool, const std::vector<FriendData>*> onGetChallengesList;
    Event<bool, const ChallengeFriendData*> onChallengeFriend;
    Event<bool, const Carrom::RoomData*> onAcceptChallenge;
    Event<bool> onDeclineChallenge;

    // The friend id of the last add or remove request.
    std::string tempFriendId;
    // The ids of the users the player is known to be friends with.
    std::map<std::string, bool, std::less<>> Friends;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void AddFriend(const std::string& friendId);
    void RemoveFriend(const std::string& friendId);
    void SearchUser(std::string query);
    void GetFriendList();
    void GetChallengeList();
    void ChallengeFriend(std::string id, int theme);
    void AcceptChallenge(std::string id);
    void DeclineChallenge(std::string id);

private:
    using Answer = std::function<void(bool ok, std::string text)>;
    void Send(std::string_view path, std::string body, std::string method, Answer answer);
    Routine FailLater(Answer answer);
};

} // namespace Vantoro
