// The room service's texts, one a line, as the room client hears them once connected; between them the game asks
// what the client knows and sends as a match does. What the client raises must be what it promises: events with a
// code that fits a byte, players with an actor number, a room it is in.

#include "../Input.h"
#include "../Sockets.h"
#include "match/rooms/ServiceRoomClient.h"

namespace Vantoro::Fuzz {

void Rooms(Bytes bytes) {
    using namespace NetworkManagement;
    Input input(bytes);
    CapturePort port;
    ServiceRoomClient client(port, "ws://services.test/rooms");
    Subscriptions kept;
    kept += client.eventReceived.Add([&](const RoomEvent& event) {
        Expect(client.InRoom(), "an event is raised outside a room");
        Expect(ServiceRoomClient::Decode(ServiceRoomClient::Encode(event.content)).has_value(),
               "an event's content does not read back");
    });
    kept += client.callReceived.Add([&](const RoomCall& call) {
        Expect(client.InRoom() && !call.method.empty(), "a call is raised outside a room or without a name");
    });
    kept +=
        client.playerEntered.Add([&](const RoomPlayer& player) { Expect(player.actor > 0, "a player has no actor"); });

    client.SetUserId("fuzz");
    client.ConnectUsingSettings("1");
    port.Opened();
    while (!input.Empty()) {
        std::string_view line = input.Line();
        if (line == "~cut") {
            port.Cut();
            break;
        }
        port.Say(std::string(line));
        // What the game asks and sends between messages.
        (void)client.Players();
        (void)client.IsMasterClient();
        (void)client.PlayerCount();
        client.RaiseEvent(1, {1, 2.5f, true, std::string("a"), Vec3(1, 2, 3)}, ReceiverGroup::Others);
        client.Service();
    }
    client.JoinOrCreateRoom("room", {});
    client.LeaveRoom(false);
}

} // namespace Vantoro::Fuzz
