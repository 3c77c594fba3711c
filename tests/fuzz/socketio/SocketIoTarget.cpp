// Frames on the socket.io connection, one a line, with the friends' socket manager logged in and listening, so that
// the named events reach the readers of chats, support messages and unread counts. A frame is heard at once and a
// frame of the game's time passes after it, as the routines that wait on the connection need.

#include "../Input.h"
#include "../World.h"
#include "services/social/MessageHandler.h"
#include "services/social/SocketIO.h"
#include "services/social/SocketManager.h"

namespace Vantoro::Fuzz {

void SocketIo(Bytes bytes) {
    Input input(bytes);
    World world;
    Object& object = world.scene().CreateObject("SocketManager");
    auto& socket = object.AddComponent<SocketIOComponent>();
    socket.url = "http://services.test";
    auto& manager = object.AddComponent<SocketManager>();
    Subscriptions kept;
    kept += manager.onMessageReceived.Add(
        [](const SocketRecievedMessage& message) { (void)ChatMessageClass::FromSocket(message); });
    world.Step();
    manager.LoginPlayer("fuzz", "token");
    while (!input.Empty()) {
        std::string_view line = input.Line();
        if (line == "~cut")
            world.sockets.Cut();
        else
            world.sockets.Say(std::string(line));
        world.Step();
    }
    socket.Emit("sendChat", Json::Object());
}

} // namespace Vantoro::Fuzz
