#pragma once
// The pool game's sign-in manager: the account requests of the carrom game, sent to the pool back end. Its address
// is a setting, taken only when it is HTTPS or this machine, so that no password crosses a network in the clear;
// any other address sends nothing, and every request fails as an unanswered one does.
//
// The automatic sign-in (the session check a second after the start) runs once a run: the pool scene is made
// again after every match, and by then the player has long been let in.

#include "services/accounts/SignInManager.h"

namespace Vantoro::Pool {

class PoolSignInManager : public SignInManager {
public:
    // The pool back end's base address.
    std::string POOL_API_BASE_URL;
    // Whether this run's automatic sign-in has started: the shell, which lives as long as the run, remembers.
    static bool StartedThisRun();

    std::string SERVER_URL() const override;
    void Start() override;
};

// Does nothing but record: the pool table is not played over a network.
class MultiplayerManager : public Component {
public:
    static inline std::string serverIp;
    static inline std::uint16_t serverPort = 0;
    static inline std::string serverToken;
    static inline bool isOffline = false;
    static inline bool isTournamentGame = true;
    static inline Event<> onServerStarted, onClientStarted, onClientDisconnected;
    static inline Event<int> onClientError;

    void Start() override;
    void SetServerIP(const std::string& id);
    void StartOfflineMode();
    void StartClient(std::uint16_t port);
    void OnStartHost() { Note("OnStartHost"); }
    void OnStartServer() { Note("OnStartServer"); }
    void OnServerConnect() { Note("OnServerConnect"); }
    void OnServerRemovePlayer() { Note("OnServerRemovePlayer"); }
    void OnStopServer() { Note("OnStopServer"); }
    void OnStartClient() { Note("OnStartClient"); }
    void OnClientDisconnect() { Note("OnClientDisconnect"); }
    void OnStopClient() { Note("OnStopClient"); }
    void OnClientError(int code);

private:
    static void Note(const char* what);
};

} // namespace Vantoro::Pool
