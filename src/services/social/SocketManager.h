#pragma once
// The socket client's single instance, kept across scene loads. The screens read it through the hub as soon as they
// are enabled, so it wakes before the hub and the hub takes it when it wakes.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Record.h"

#include <string>

namespace Vantoro {

// A support-chat message as the socket server sends it; in the unread count, `value` is the count in decimal.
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

class SocketManager : public Component {
public:
    static inline SocketManager* Instance = nullptr;

    void Wake() override {
        if (Instance && Instance != this) {
            Destroy(GetObject());
            return;
        }
        Instance = this;
        KeepAcrossScenes(GetObject());
    }
    void OnDestroy() override {
        if (Instance == this)
            Instance = nullptr;
    }

    // The support operators' server id, set when the support chat's client learns it; empty until then.
    std::string AdminSocketID;
    std::string MyUserID;
    Event<const SocketRecievedMessage&> onMessageReceived;
    Event<int> onReceivedUnreadCount;

    // Keeps the user id and, once the socket is open, logs the user in.
    virtual void LoginPlayer(std::string /*UserID*/, std::string /*AccessToken*/) {}
    // A support message to the operators, sent once the operators are known.
    virtual void SendSocketMessage(const std::string& /*MessageString*/) {}
    // The player has read the support messages up to this one.
    virtual void SendLastReadMessage(const std::string& /*LastMessageID*/) {}
};

} // namespace Vantoro
