#pragma once
// The socket client's single instance, kept across scene loads: the player's presence, the support chat with the
// operators, the after-match quick chat and the load-test driver's records, all over the one socket.io connection
// of the socket.io component on the same object. The screens read it through the hub as soon as they are enabled,
// so it wakes before the hub and the hub takes it when it wakes.
//
// A sign-in logs the player in (LoginPlayer): once the socket is open it announces the player online ("makeOnline")
// and listens for the server's events; after a reconnection the server asks ("updateSocketIdNotify") and the same
// login is sent again. The server's events are listened to once, however often the player signs in.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Record.h"
#include "services/social/SocketIO.h"

#include <string>

namespace Vantoro {

// A quick-chat message: the number of a phrase (isText) or an emoji, for one player.
struct SocketChatMessage {
    std::string to;
    int index = 0;
    bool isText = false;
    VANTORO_RECORD(SocketChatMessage, to, index, isText)
    // Who sent it, as the server names him in what it delivers; never sent.
    std::string from;
};

// A support-chat message as the server sends it; in the unread count, value is the count in decimal.
struct SocketRecievedMessage {
    int type = 0;
    bool isRead = false;
    bool isDelivered = false;
    bool canRead = false;
    std::string _id;
    std::string to;
    std::string from;
    std::string value;
    std::string user;
    std::string createdAt;
    std::string updatedAt;
    int warningType = 0;
    VANTORO_RECORD(SocketRecievedMessage, type, isRead, isDelivered, canRead, _id, to, from, value, user, createdAt,
                   updatedAt, warningType)
};

// The load-test driver's record of one request.
struct AutomatedSocketData {
    std::string message;
    std::string email;
    std::string apiUrl;
    std::string requestTime;
    std::string responseTime;
    VANTORO_RECORD(AutomatedSocketData, message, email, apiUrl, requestTime, responseTime)
};

class SocketManager : public Component {
public:
    static inline SocketManager* Instance = nullptr;

    // The support operators' server id, set when the support chat's client learns it; empty until then.
    std::string AdminSocketID;
    std::string MyUserID;
    bool IsSocketOpen = false;
    // The last login, sent again when the server asks after a reconnection.
    Json objectToUpdateID = Json::Object();

    Event<const SocketRecievedMessage&> onMessageReceived;
    Event<const SocketChatMessage&> onChatMessageReceived;
    Event<int> onReceivedUnreadCount;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    // The socket.io component of the same object.
    SocketIOComponent* soket() const;

    // Keeps the user id and, once the socket is open, logs the user in.
    virtual void LoginPlayer(std::string UserID, std::string AccessToken);
    // A support message to the operators, sent once the operators are known.
    virtual void SendSocketMessage(const std::string& MessageString);
    // The player has read the support messages up to this one.
    virtual void SendLastReadMessage(const std::string& LastMessageID);
    void SendChatToServer(const SocketChatMessage& message);
    virtual void SendServerLogEmit(const AutomatedSocketData& data);
    void SendServerEmit(const std::string& text);

    // A quick-chat payload as the server relays it: the index as a number or decimal text, the flag as a boolean
    // or "True"/"False". None when it is neither.
    static std::optional<SocketChatMessage> ReadChat(const Json& payload);

private:
    Routine LoginWait(std::string UserID, std::string AccessToken);
    Routine SendWhenAdminKnown(Json message);
    void ListenToServer();

    RoutineHandle loginWait;
    Subscriptions listening;
    bool listeningToServer = false;
};

} // namespace Vantoro
