#pragma once
// The messenger on the "Network" object: the engine's link to the carrom match, for messages that go beyond the
// remote calls. The match's shots travel as realtime events, so it carries nothing today; it knows where the striker
// controls and the hub are, finding them when first asked.

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Vantoro::Carrom {
class GameManager;
class StrikerControls;
} // namespace Vantoro::Carrom

namespace Vantoro::NetworkManagement {

class NetworkMessenger : public Component {};

class CarromNetworkMessenger : public NetworkMessenger {
public:
    // The match's striker controls, once a match has them.
    Carrom::StrikerControls* shotController();
    Carrom::GameManager* gameManager();

    // Ends once the match scene has its striker controls.
    Routine OnOpponenInGameScene();
    void OnOpponentForceGoHome();
    void WaitAndStopMoveFromNetwork(float /*time*/) {}
    void SendMessageToOpponent(int /*index*/, bool /*isText*/) {}

private:
    // The game scene may be built again; what it held reads as empty then, and is found again.
    Weak<Carrom::StrikerControls> _shotController;
    Weak<Carrom::GameManager> _gameManager;
};

} // namespace Vantoro::NetworkManagement
