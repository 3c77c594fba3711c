#pragma once
// A room manager that stands on its own, beside the app's own room callbacks (PunCallbacks) and independent of the
// session engine: once connected it publishes the player's properties, joins any open room or else the fixed room
// "Carrom" of two, and loads the first scene when a room is joined. Nothing in the app creates it or listens to
// it; it acts only in a scene that carries it, and then its joins run beside the match road's.
//
// While enabled it hears the room client's callbacks, each of which it logs by name.

#include "engine/Event.h"
#include "engine/Object.h"

#include <string>

namespace Vantoro::NetworkManagement {

struct RoomPlayer;

class PhotonNetworkManager : public Component {
public:
    static constexpr const char* ROOM_NAME = "Carrom";
    static constexpr int ROOM_PLAYERS = 2;
    static constexpr const char* GAME_VERSION = "1";
    // The tables a published theme is drawn from.
    static constexpr int TABLES = 5;

    static inline PhotonNetworkManager* Instance = nullptr;
    static inline Event<bool> onConnectedToMaster;
    static inline Event<bool> onConnectedToPhoton;
    static inline Event<> onMasterClientSwitched;
    static inline bool isConnectedToMaster = false;
    static inline bool isConnectedToPhoton = false;
    static bool IsConnectedAndReady() { return isConnectedToMaster && isConnectedToPhoton; }

    bool isConnectedToPhotonMasterServer = false;
    // Scene number 0, which a joined room loads; set with the scene.
    std::string firstScene;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Connect();
    void CreateRoom();
    void SetCustomProperties();
    void OnPhotonMasterConnectionStateChanged(bool state);
    void OnPhotonConnectionStateChanged(bool state);
    void OnLogout(bool value);
    // Only logs: it does not disconnect.
    void Disconnect(bool isLogout);

    // The room client's callbacks.
    void OnConnected();
    void OnLeftRoom();
    void OnMasterClientSwitched(int newMaster);
    void OnJoinRoomFailed(const std::string& code, const std::string& message);
    void OnCreatedRoom();
    void OnJoinedLobby();
    void OnLeftLobby();
    void OnDisconnected(const std::string& cause);
    void OnJoinedRoom();
    void OnPlayerEnteredRoom(const RoomPlayer& player);
    void OnJoinRandomFailed(const std::string& code, const std::string& message);
    void OnConnectedToMaster();

private:
    Subscriptions ownEvents;
    Subscriptions callbacks;
};

} // namespace Vantoro::NetworkManagement
