// The push half of the messaging component: the channel, the token, messages and topics.

#include "services/messaging/FirebaseHandler.h"

#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Socket.h"
#include "match/MatchPaths.h"

namespace Vantoro {

namespace {

std::string TokenFile() {
    std::string folder = Files::DataFolder();
    return folder.empty() ? std::string() : Files::Join(folder, FirebaseHandler::PUSH_TOKEN_FILE);
}

std::string StoredToken() {
    std::string path = TokenFile();
    auto stored = path.empty() ? std::nullopt : Files::Read(path, 512);
    return stored ? Trim(*stored) : std::string();
}

std::string Op(std::string_view op, std::string_view key, Json value) {
    Json message = Json::Object();
    message.Set("op", Json(op));
    message.Set(std::string(key), std::move(value));
    return message.Dump();
}

} // namespace

FirebaseHandler::FirebaseHandler() = default;
FirebaseHandler::~FirebaseHandler() = default;

void FirebaseHandler::SetPlaceholderToken(std::string placeholder) {
    if (!hasToken)
        deviceToken = std::move(placeholder);
}

void FirebaseHandler::OnEnable() {
    if (DevicePort* device = GetEngine().GetPorts().device)
        device->RequestPermission("notifications");
    if (started)
        pushChannel = StartRoutine(KeepPushChannel());
}

void FirebaseHandler::Start() {
    started = true;
    StartRoutine(CheckDependencies());
    pushChannel = StartRoutine(KeepPushChannel());
}

void FirebaseHandler::OnDisable() {
    StopRoutine(pushChannel);
    ClosePushChannel();
}

std::string FirebaseHandler::PushUrl() const {
    if (StartsWith(serverUrl, "http://"))
        return "ws://" + serverUrl.substr(7) + "/push";
    if (StartsWith(serverUrl, "https://"))
        return "wss://" + serverUrl.substr(8) + "/push";
    return {};
}

Routine FirebaseHandler::KeepPushChannel() {
    if (!GetEngine().GetPorts().sockets || PushUrl().empty())
        co_return;
    auto ended = [this] { return socketEnded; };
    while (true) {
        OpenPushChannel();
        co_await Until(ended);
        ClosePushChannel();
        co_await WaitRealtime(RECONNECT_WAIT);
    }
}

void FirebaseHandler::OpenPushChannel() {
    ClosePushChannel();
    socketEnded = false;
    Weak<FirebaseHandler> self(this);
    SocketHandlers handlers;
    handlers.opened = [self] {
        if (self)
            self->socket->Send(Op("register", "token", Json(self->hasToken ? deviceToken : StoredToken())));
    };
    handlers.received = [self](const std::string& text) {
        if (self)
            self->OnPushText(text);
    };
    handlers.closed = [self](const std::string& reason) {
        if (!self)
            return;
        Log::Info("The push channel closed: {0}", reason);
        self->registered = false;
        self->socketEnded = true;
    };
    socket = GetEngine().GetPorts().sockets->Open(PushUrl(), std::move(handlers));
    if (!socket)
        socketEnded = true;
}

void FirebaseHandler::ClosePushChannel() {
    registered = false;
    if (socket)
        socket->Close();
    socket.reset();
}

void FirebaseHandler::OnPushText(const std::string& text) {
    auto message = Json::Parse(text);
    if (!message || !message->IsObject()) {
        Log::Warning("The push channel sent what is not a message");
        return;
    }
    std::string op = message->Text("op");
    if (op == "token") {
        std::string token = message->Text("token");
        if (token.empty())
            return;
        bool changed = token != StoredToken();
        deviceToken = token;
        hasToken = true;
        if (std::string path = TokenFile(); changed && !path.empty())
            Files::WriteAtomically(path, token, true);
        registered = true;
        auto waiting = std::move(waitingForRegistration);
        waitingForRegistration.clear();
        for (auto& pending : waiting)
            if (socket)
                socket->Send(pending);
    } else if (op == "message") {
        if (const Json* id = message->Find("id"); id && socket)
            socket->Send(Op("ack", "id", *id));
        PushData data;
        if (const Json* fields = message->Find("data"); fields && fields->GetMembers())
            for (auto& [key, value] : *fields->GetMembers())
                data[key] = value.GetString() ? *value.GetString() : value.Dump();
        if (data.empty()) {
            Log::Info("A push message without data is dropped");
            return;
        }
        // A desktop has no notification tray to open the app from: every message arrives in the game.
        onMessageReceived.Raise(data, true);
    } else if (op == "error") {
        Log::Warning("The push channel refused a message: {0}", message->Text("message"));
    } else {
        Log::Info("Push channel: {0} {1}", op, message->Text("topic"));
    }
}

void FirebaseHandler::SendOrKeep(std::string text) {
    if (registered && socket && socket->IsOpen())
        socket->Send(text);
    else
        waitingForRegistration.push_back(std::move(text));
}

void FirebaseHandler::SubscribeToTopic(std::string topic, bool subscribe) {
    Log::Info("{0} push topic {1}", subscribe ? "Joining" : "Leaving", topic);
    SendOrKeep(Op(subscribe ? "subscribe" : "unsubscribe", "topic", Json(std::move(topic))));
}

void FirebaseHandler::GetSubscriptionTopics() {
    WebService* client = WebService::Instance;
    if (!client || serverUrl.empty())
        return;
    Weak<FirebaseHandler> self(this);
    client->SendRequest(
        serverUrl + std::string(Carrom::MatchPaths::GET_SUBSCRIPTIONS), "",
        [self](bool ok, const std::string& text) {
            auto reply = ok ? ReadRecord<SupscriptionCallBack>(text) : std::nullopt;
            if (!self || !reply)
                return;
            for (auto& entry : reply->data)
                self->SubscribeToTopic(entry.topic, entry.subscription);
        },
        "GET", true);
}

} // namespace Vantoro
