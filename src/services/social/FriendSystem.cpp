/*
 * Sends the friends requests and turns each reply into one event. Every operation builds a path
 * and a body and goes through Send, whose answer callback checks the reply and raises the result.
 * When a request can't be sent, the same callback is run a frame later with a failure, so
 * listeners hear an outcome either way. Adding, removing and listing also update the Friends map,
 * before their event is raised.
 */
#include "services/social/FriendSystem.h"

#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <utility>

namespace Vantoro {

namespace {

// Yields the reply only if the request succeeded, the text parsed and status is true; the three
// failures look alike to the caller.
template <typename Reply>
std::optional<Reply> Accepted(bool ok, const std::string& text) {
    if (!ok)
        return std::nullopt;
    auto reply = ReadRecord<Reply>(text);
    if (!reply || !reply->status)
        return std::nullopt;
    return reply;
}

} // namespace

void FriendSystem::Wake() {
    // A second component destroys its own object and leaves the registered one in place.
    if (Instance && Instance != this) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
}

void FriendSystem::Start() {
    Friends.clear();
}

void FriendSystem::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the component that is still
    // registered.
    if (Instance == this)
        Instance = nullptr;
}

void FriendSystem::Send(std::string_view path, std::string body, std::string method, Answer answer) {
    WebService* client = WebService::Instance;
    if (!client) {
        Log::Warning("No REST client for {0}", std::string(path));
        StartRoutine(FailLater(std::move(answer)));
        return;
    }
    // The reply can arrive after this component is destroyed. The answers capture a raw this, so
    // they may run only after this check.
    Weak<FriendSystem> self(this);
    client->SendRequest(
        serverUrl + "/" + std::string(path), std::move(body),
        [self, answer = std::move(answer)](bool ok, std::string text) {
            if (self)
                answer(ok, std::move(text));
        },
        std::move(method), true);
}

Routine FriendSystem::FailLater(Answer answer) {
    // Waiting a frame means the failure event is never raised inside the call that made the
    // request.
    co_await NextFrame();
    answer(false, "");
}

void FriendSystem::AddFriend(const std::string& friendId) {
    tempFriendId = friendId;
    Send(addFriendUrl, ToText(FriendDataRequest{friendId}), "POST", [this](bool ok, const std::string& text) {
        bool added = Accepted<AddFriendCallback>(ok, text).has_value();
        if (added)
            Friends.try_emplace(tempFriendId, true);
        // The id is cleared after the map has used it but before the event, so listeners find
        // tempFriendId empty.
        tempFriendId.clear();
        onAddFriend.Raise(added);
    });
}

void FriendSystem::RemoveFriend(const std::string& friendId) {
    tempFriendId = friendId;
    // The id becomes part of the address here rather than of a body, so it must first be made into
    // a valid path segment. If that yields nothing, no request is sent and the removal is reported
    // as failed.
    auto segment = WebService::PathSegment(friendId);
    Answer answer = [this](bool ok, const std::string& text) {
        bool removed = Accepted<DeleteFriendCallback>(ok, text).has_value();
        if (removed)
            Friends.erase(tempFriendId);
        tempFriendId.clear();
        onRemoveFriend.Raise(removed);
    };
    if (!segment) {
        StartRoutine(FailLater(std::move(answer)));
        return;
    }
    Send(removeFriendUrl + "/" + *segment, "", "DELETE", std::move(answer));
}

void FriendSystem::SearchUser(std::string query) {
    Send(searchUserUrl, ToText(SearchInfo{std::move(query)}), "POST", [this](bool ok, const std::string& text) {
        // A failed request raises false, while a reply that is unreadable or has a false status
        // raises true with nullptr. Listeners can thus tell a lost connection from a search
        // without a list.
        if (!ok) {
            onSearchUser.Raise(false, nullptr);
            return;
        }
        auto reply = Accepted<SearchFriendResults>(ok, text);
        onSearchUser.Raise(true, reply ? &reply->data : nullptr);
    });
}

void FriendSystem::GetFriendList() {
    Send(getFriendsUrl, "", "GET", [this](bool ok, const std::string& text) {
        auto reply = Accepted<SearchFriendResults>(ok, text);
        if (!reply) {
            onGetFriendsList.Raise(false, nullptr);
            return;
        }
        for (const FriendData& friendData : reply->data)
            Friends.try_emplace(friendData._id, true);
        onGetFriendsList.Raise(true, &reply->data);
    });
}

void FriendSystem::GetChallengeList() {
    Send(getChallengeListUrl, "", "GET", [this](bool ok, const std::string& text) {
        auto reply = Accepted<SearchFriendResults>(ok, text);
        // The list belongs to the local reply, so the pointer is valid only while the event runs.
        onGetChallengesList.Raise(reply.has_value(), reply ? &reply->data : nullptr);
    });
}

void FriendSystem::ChallengeFriend(std::string id, int theme) {
    // The table number fills both bet and themeIndex: theme 2 is sent as bet 2, themeIndex 2.
    Send(challengeFriendUrl, ToText(ChallengeInfo{std::move(id), theme, theme}), "POST",
         [this](bool ok, const std::string& text) {
             // Accepted isn't used, because a reply with a false status still carries data that
             // listeners get, such as alreadyChallenged.
             auto reply = ok ? ReadRecord<AddFriendCallback>(text) : std::nullopt;
             if (!reply) {
                 onChallengeFriend.Raise(false, nullptr);
                 return;
             }
             onChallengeFriend.Raise(reply->status, &reply->data);
         });
}

void FriendSystem::AcceptChallenge(std::string id) {
    // Without a device port the version is sent empty.
    std::string version = GetEngine().GetPorts().device ? GetEngine().GetPorts().device->AppVersion() : "";
    Send(ACCEPT_CHALLENGE_PATH, ToText(FriendChallengeInfo{std::move(id), version}), "POST",
         [this](bool ok, const std::string& text) {
             auto reply = Accepted<AcceptChallengeCallback>(ok, text);
             onAcceptChallenge.Raise(reply.has_value(), reply ? &reply->data : nullptr);
         });
}

void FriendSystem::DeclineChallenge(std::string id) {
    Send(declineChallengeUrl, ToText(FriendChallengeInfo{std::move(id), ""}), "POST",
         [this](bool ok, const std::string& text) {
             onDeclineChallenge.Raise(Accepted<AddFriendCallback>(ok, text).has_value());
         });
}

} // namespace Vantoro
