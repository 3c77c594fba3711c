/*
 * Handles the in-match buttons. A leave request first pays the stake through the relay while the
 * match is still unsettled, then sends the shell home; the two balances are saved here only when
 * both sides play on this device.
 */
#include "pool/session/GameMenu.h"

#include "pool/session/GameManager.h"
#include "pool/session/Profile.h"
#include "pool/session/ServerController.h"
#include "pool/session/Settlement.h"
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
    // With no referee, as in training, or once the settlement has run, nothing is paid, so a stake
    // can't change hands twice.
    bool open = referee && !referee->settled;
    if (relay && open) {
        Stakes stakes{relay->prize, relay->minCoins, relay->maxCoins};
        Transfer paid = PayStake(relay->coins, relay->otherCoins, stakes);
        relay->coins = paid.from;
        Profile::SetUserDate(relay->myName + "_Coins", relay->coins);
        if (local) {
            // Both balances live on this device, so the receiving side is saved here too.
            relay->otherCoins = paid.to;
            Profile::SetUserDate(relay->OtherCoinsKey(), relay->otherCoins);
        } else {
            // The opponent's side credits the stake when this arrives.
            relay->Send("OnOtherForceDisconnected");
        }
    }
    // Going home comes last, after the balances are written and the opponent is told.
    if (shell)
        shell->GoHome();
}

} // namespace Cuewright
