/*
 * Looks up the match's striker controls and hub on demand and remembers them weakly; the scene
 * routine repeats that lookup once a frame until it succeeds.
 */
#include "match/rooms/CarromNetworkMessenger.h"

#include "carrom/StrikerControls.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"

namespace Vantoro::NetworkManagement {

Carrom::StrikerControls* CarromNetworkMessenger::shotController() {
    // A missing hub or handler leaves the field empty, so this call returns null and the next one
    // searches again.
    if (!_shotController)
        if (Carrom::GameManager* hub = gameManager(); hub && hub->gamePlayHandler)
            _shotController = hub->gamePlayHandler->strikerControls;
    return _shotController.Get();
}

Carrom::GameManager* CarromNetworkMessenger::gameManager() {
    if (!_gameManager)
        _gameManager = Carrom::GameManager::Instance;
    return _gameManager.Get();
}

Routine CarromNetworkMessenger::OnOpponenInGameScene() {
    while (!shotController())
        co_await NextFrame();
}

void CarromNetworkMessenger::OnOpponentForceGoHome() {
    Log::Warning("OnOpponentForceGoHome");
}

} // namespace Vantoro::NetworkManagement
