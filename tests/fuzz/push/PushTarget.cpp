// Texts on the push channel, one a line, once the channel is open; every message the channel raises is read as a
// friend's notification, as the friends' screen reads it, and its payload as a quick chat.

#include "../Input.h"
#include "../World.h"
#include "engine/Json.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/social/FriendUiManager.h"
#include "services/social/SocketManager.h"

namespace Vantoro::Fuzz {

void Push(Bytes bytes) {
    Input input(bytes);
    FirebaseHandler::deviceToken = "placehld";
    FirebaseHandler::hasToken = false;
    World world;
    auto& push = world.scene().CreateObject("FirebaseHandler").AddComponent<FirebaseHandler>();
    push.serverUrl = "http://services.test";
    Subscriptions kept;
    kept += FirebaseHandler::onMessageReceived.Add([](const PushData& data, bool) {
        Expect(!data.empty(), "a push message without data is raised");
        (void)FriendUiManager::ReadNotification(data);
        Json payload = Json::Object();
        for (auto& [key, value] : data)
            payload.Set(key, Json::Parse(value).value_or(Json(value)));
        (void)SocketManager::ReadChat(payload);
    });
    world.Step();
    world.Step();
    world.sockets.Opened();
    while (!input.Empty()) {
        std::string_view line = input.Line();
        if (line == "~cut")
            break;
        world.sockets.Say(std::string(line));
    }
    push.SubscribeToTopic("news", true);
    FirebaseHandler::deviceToken = "placehld";
    FirebaseHandler::hasToken = false;
}

} // namespace Vantoro::Fuzz
