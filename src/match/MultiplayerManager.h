#pragma once
// The multiplayer state the rest of the app reads directly. isOffline says the current match is played on this phone
// alone, against the computer opponent or as practice: it is set from the start of such a match (before its striker
// is made, so the computer opponent plays it at HARD) until the match is left, and every online-only step tests it,
// mostly through the hub's IsLocalGame. The client events tell the match controller and the screens about the
// match client.

#include "engine/Event.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace Vantoro::Carrom {

class MultiplayerManager : public Component {
public:
    static inline Event<> onServerStarted;
    static inline Event<> onClientStarted;
    static inline Event<int> onClientError;
    static inline Event<> onClientDisconnected;
    static inline std::uint16_t serverPort = 0;
    // The game server's address: "localHost" once the component has started.
    static inline std::string serverIp;
    static inline std::string serverToken;
    static inline bool isOffline = false;
    // The hub's own isTournamentGame is the flag in use.
    static inline bool isTournamentGame = true;

    void Start() override;

    // The match server address, here and on the hub.
    static void SetServerIP(std::string NetWorkID);
    // Practice from a control of the scene: offline at once, then the hub's practice start on this component.
    void StartOfflineMode();
    void StartClient(std::uint16_t port);
    void SetOpponentDetails();

    // The match client's and a hosting server's steps; only OnStartClient is reached in the game.
    void OnStartHost();
    void OnStartServer() {}
    void OnServerConnect();
    void OnServerRemovePlayer();
    void OnStopServer();
    void OnStopClient();
    void OnStartClient();
    void OnClientConnect();
    void OnClientDisconnect();
    void OnClientError(int errorCode);
};

} // namespace Vantoro::Carrom
