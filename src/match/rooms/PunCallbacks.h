#pragma once
// The room service's callbacks as the app answers them, on the "Network" object: whether this phone is connected to
// the service and to its master server (each with the event that reports a change; the hub listens), the lobby
// joined after each master connection, the opponent's record looked up once a second player is in the room, and
// the end of an online match when either player leaves it.
//
// A match room holds two players, and only the opponent the match was made with is seated, once: a player whose user
// id the room vouches for, whose published server id is that same id, and who is one of the players the match
// service named for the room. Entering and leaving notices of anybody else change nothing.

#include "engine/Event.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {
struct GetPlayerInfo;
}

namespace Vantoro::NetworkManagement {

struct RoomPlayer;

class PunCallbacks : public Component {
public:
    static inline bool isConnectedToPhoton = false;
    static inline bool isConnectedToPhotonMasterServer = false;
    static inline Event<bool> onConnectedToPhoton;
    static inline Event<bool> onConnectedToMaster;
    static inline Event<> onMasterClientSwitched;

    static bool IsConnectedAndReady() { return isConnectedToPhoton && isConnectedToPhotonMasterServer; }

    // What the opponent's record does once it is known: seats the players, or says the lookup failed.
    static void OnOpponentLookup(bool success, const Carrom::GetPlayerInfo& record);
    // The actor of the room's players to seat as this phone's opponent, 0 for none. roomUsers holds the server ids
    // the room was made for; when it names only this phone (the first of a pair learns nobody else), any one other
    // player who passes the rest of the test is the one.
    static int OpponentToSeat(const std::vector<RoomPlayer>& players, int localActor, const std::string& me,
                              const std::vector<std::string>& roomUsers);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConnected();
    void OnConnectedToMaster();
    void OnDisconnected(const std::string& cause);
    void OnJoinedRoom();
    void OnJoinRoomFailed(const std::string& code, const std::string& message);
    void OnPlayerEnteredRoom(const RoomPlayer& player);
    void OnPlayerLeftRoom(const RoomPlayer& player);
    void OnLeftRoom();
    void OnMasterClientSwitched(int newMaster);

private:
    Subscriptions whileEnabled;
};

} // namespace Vantoro::NetworkManagement
