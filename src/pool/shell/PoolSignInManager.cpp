/*
 * Limits account requests to an acceptable back end address and lets the automatic sign-in start
 * once per run. The networking component beside it stores a server address and an offline flag and
 * logs its callbacks.
 */
#include "pool/shell/PoolSignInManager.h"

#include "engine/Log.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/PoolForms.h"
#include "pool/shell/UIManager.h"

namespace Vantoro::Pool {

std::string PoolSignInManager::SERVER_URL() const {
    std::string address = POOL_API_BASE_URL;
    // Trailing slashes are dropped before the check, so a setting of slashes alone ends up empty.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return PoolBackEndAllowed(address) ? address : std::string();
}

bool PoolSignInManager::StartedThisRun() {
    return GameManager::Instance && GameManager::Instance->signInStarted;
}

void PoolSignInManager::Start() {
    // An unset address is not logged as an error; only one that was set and then refused is.
    if (!POOL_API_BASE_URL.empty() && SERVER_URL().empty())
        Log::Error("The pool back end must be an https address or this machine: no account request goes out");
    // On a later copy of the scene the base start is skipped, and with it a second automatic
    // sign-in.
    if (StartedThisRun()) {
        appleLoginButton.SetActive(false);
        return;
    }
    if (GameManager::Instance)
        GameManager::Instance->signInStarted = true;
    SignInManager::Start();
}

void MultiplayerManager::Start() {
    if (GameManager::Instance)
        serverIp = GameManager::Instance->SERVER_IP;
}

void MultiplayerManager::SetServerIP(const std::string& id) {
    serverIp = id;
    // The shell gets the address too, because Start copies it back from there and would otherwise
    // restore the old one.
    if (GameManager::Instance)
        GameManager::Instance->SERVER_IP = id;
}

void MultiplayerManager::StartOfflineMode() {
    if (GameManager::Instance && GameManager::Instance->uiManager)
        GameManager::Instance->uiManager->ToggleLoading(true, false);
    isOffline = true;
}

void MultiplayerManager::StartClient(std::uint16_t port) {
    Log::Info("Pool client asked to start on port {0}", port);
}

void MultiplayerManager::OnClientError(int code) {
    Log::Info("Pool client error {0}", code);
}

void MultiplayerManager::Note(const char* what) {
    Log::Info("Pool network callback {0}", what);
}

} // namespace Vantoro::Pool
