#include "pool/session/GameMenu.h"

#include "pool/session/GameManager.h"
#include "pool/session/Profile.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"

#include <algorithm>

namespace Cuewright {

bool GameMenu::ReceiveMessage(const std::string& message, Button& sender) {
    if (message == "GetMenu")
        GetMenu();
    else if (message == "ChangeCamera")
        ChangeCamera(sender.state);
    else
        return false;
    return true;
}

void GameMenu::GetMenu() {
    auto* shell = Vantoro::Pool::GameManager::Instance;
    auto* relay = ServerController::serverController;
    bool local = shell && (shell->PlayWithAI || shell->PlayHotseat);
    bool open = referee && !referee->settled;
    if (relay && open) {
        relay->coins = std::clamp(relay->coins - relay->prize, relay->minCoins, relay->maxCoins);
        Profile::SetUserDate(relay->myName + "_Coins", relay->coins);
        if (local) {
            relay->otherCoins = std::clamp(relay->otherCoins + relay->prize, relay->minCoins, relay->maxCoins);
            Profile::SetUserDate(relay->otherName + "_Coins", relay->otherCoins);
        } else {
            // The opponent's side credits the stake when this arrives.
            relay->Send("OnOtherForceDisconnected");
        }
    }
    if (shell)
        shell->GoHome();
}

} // namespace Cuewright
