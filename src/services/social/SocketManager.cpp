/*
 * Builds JSON messages from the game's calls and emits them through the socket component, and
 * turns the server's events into typed records raised to listeners. Two routines hold work back:
 * LoginWait until an event named "open" has set IsSocketOpen, SendWhenAdminKnown until
 * AdminSocketID is filled. The other senders emit at once, so what they send while the connection
 * is down is lost. LoginPlayer sets the user id that later messages carry, and its routine
 * registers the server's events once the login has gone out.
 */
#include "services/social/SocketManager.h"

#include "core/WebService.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <charconv>
#include <limits>

namespace Vantoro {

namespace {

// Payload values travel as texts: flags as "True" or "False", numbers in decimal.
const char* Flag(bool value) {
    return value ? "True" : "False";
}

// Takes a JSON integer or a decimal text that fits an int. The text must be used up to its end:
// "12" gives 12, while "12a", " 12", "" and "3000000000" give none.
std::optional<int> Whole(const Json& value) {
    if (auto number = value.GetInteger();
        number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max())
        return static_cast<int>(*number);
    if (auto* text = value.GetString()) {
        int parsed = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        if (error == std::errc() && end == text->data() + text->size() && !text->empty())
            return parsed;
    }
    return std::nullopt;
}

// Letter case doesn't matter, so the "True" that Flag writes is read back; a number such as 1
// gives none.
std::optional<bool> Truth(const Json& value) {
    if (auto flag = value.GetBool())
        return flag;
    if (auto* text = value.GetString()) {
        std::string lower = ToLower(*text);
        if (lower == "true")
            return true;
        if (lower == "false")
            return false;
    }
    return std::nullopt;
}

} // namespace

void SocketManager::Wake() {
    // A second manager destroys its own object and leaves the first in charge.
    if (Instance && Instance != this) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
    KeepAcrossScenes(GetObject());
}

void SocketManager::Start() {
    if (SocketIOComponent* socket = soket())
        listening += socket->On("open", [this](const Json&) { IsSocketOpen = true; });
}

void SocketManager::OnDestroy() {
    // A duplicate destroyed by Wake comes through here too and must not clear the pointer to the
    // first manager.
    if (Instance == this)
        Instance = nullptr;
}

SocketIOComponent* SocketManager::soket() const {
    return GetObject().GetComponent<SocketIOComponent>();
}

void SocketManager::LoginPlayer(std::string UserID, std::string AccessToken) {
    MyUserID = UserID;
    // A newer sign-in ends the one still waiting; otherwise both would announce their user when
    // the socket opens.
    StopRoutine(loginWait);
    loginWait = StartRoutine(LoginWait(std::move(UserID), std::move(AccessToken)));
}

// The texts are taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
Routine SocketManager::LoginWait(std::string UserID, std::string AccessToken) {
    auto open = [this] { return IsSocketOpen; };
    co_await Until(open);
    Json login = Json::Object();
    login.Set("userId", UserID);
    login.Set("token", AccessToken);
    objectToUpdateID = login;
    if (SocketIOComponent* socket = soket())
        socket->Emit("makeOnline", login);
    ListenToServer();
}

void SocketManager::ListenToServer() {
    SocketIOComponent* socket = soket();
    // The socket component adds a handler to those already there, so registering again at the next
    // sign-in would raise every message twice.
    if (!socket || listeningToServer)
        return;
    listeningToServer = true;
    listening += socket->On("receiveMessage", [this](const Json& payload) {
        if (auto message = ReadRecord<SocketRecievedMessage>(payload.Dump()))
            onMessageReceived.Raise(*message);
    });
    // The login is read when the server asks, not when the handler is registered, so the latest
    // user's goes out.
    listening += socket->On("updateSocketIdNotify", [this](const Json&) {
        if (SocketIOComponent* to = soket())
            to->Emit("updateSocketId", objectToUpdateID);
    });
    listening += socket->On("getUnmarkedMessage", [this](const Json& payload) {
        auto message = ReadRecord<SocketRecievedMessage>(payload.Dump());
        if (!message)
            return;
        // The count comes as text inside value; wrapped as JSON it passes through Whole, so "7"
        // raises 7 and "many" raises nothing.
        if (auto count = Whole(Json(message->value)))
            onReceivedUnreadCount.Raise(*count);
    });
    listening += socket->On("receiveLogs", [](const Json& payload) { Log::Info("Socket logs: {0}", payload.Dump()); });
    listening += socket->On("receiveChat", [this](const Json& payload) {
        if (auto chat = ReadChat(payload))
            onChatMessageReceived.Raise(*chat);
    });
}

// An index "3" with isText "True" gives phrase 3; if either is absent or unreadable, the whole
// message is refused rather than filled with defaults.
std::optional<SocketChatMessage> SocketManager::ReadChat(const Json& payload) {
    if (!payload.IsObject())
        return std::nullopt;
    const Json* index = payload.Find("index");
    const Json* isText = payload.Find("isText");
    auto number = index ? Whole(*index) : std::nullopt;
    auto flag = isText ? Truth(*isText) : std::nullopt;
    if (!number || !flag)
        return std::nullopt;
    SocketChatMessage chat{payload.Text("to"), *number, *flag};
    chat.from = payload.Text("from");
    return chat;
}

void SocketManager::SendSocketMessage(const std::string& MessageString) {
    Json message = Json::Object();
    message.Set("to", AdminSocketID);
    message.Set("from", MyUserID);
    message.Set("value", MessageString);
    message.Set("type", "1");
    message.Set("token", WebService::sessionToken);
    StartRoutine(SendWhenAdminKnown(std::move(message)));
}

Routine SocketManager::SendWhenAdminKnown(Json message) {
    auto known = [this] { return !AdminSocketID.empty(); };
    co_await Until(known);
    // The id may have been empty when the message was built, so it is written again after the
    // wait. The sender and the token stay those of the moment of the call.
    message.Set("to", AdminSocketID);
    if (SocketIOComponent* socket = soket())
        socket->Emit("sendMessage", message);
}

void SocketManager::SendLastReadMessage(const std::string& LastMessageID) {
    Json message = Json::Object();
    message.Set("userId", MyUserID);
    message.Set("token", WebService::sessionToken);
    message.Set("lastMessageId", LastMessageID);
    if (SocketIOComponent* socket = soket())
        socket->Emit("markRead", message);
}

void SocketManager::SendChatToServer(const SocketChatMessage& chat) {
    Json message = Json::Object();
    message.Set("to", chat.to);
    // Flag and index go out as texts, "True" and "3" for phrase 3, which ReadChat accepts on the
    // way back.
    message.Set("isText", Flag(chat.isText));
    message.Set("index", std::to_string(chat.index));
    if (SocketIOComponent* socket = soket())
        socket->Emit("sendChat", message);
}

void SocketManager::SendServerLogEmit(const AutomatedSocketData& data) {
    Json message = Json::Object();
    message.Set("message", data.message);
    message.Set("email", data.email);
    message.Set("apiUrl", data.apiUrl);
    message.Set("requestTime", data.requestTime);
    message.Set("responseTime", data.responseTime);
    if (SocketIOComponent* socket = soket())
        socket->Emit("sendLogs", message);
}

void SocketManager::SendServerEmit(const std::string& text) {
    Json message = Json::Object();
    message.Set("socketId", text);
    if (SocketIOComponent* socket = soket())
        socket->Emit("testEmit", message);
}

} // namespace Vantoro
