/*
 * Runs the lobby: restores the player's name and coins, fetches the avatar picture and starts a
 * match against the AI, for two on one device, or alone. OnEnable publishes the relay and the AI
 * found on this object through ServerController's statics, and the mode starts write into that
 * relay. Names and flags are in place before the kit controller is asked to load the game scene. A
 * missing relay, shell or controller skips just the steps that need it.
 */
#include "pool/kit/MasterServerGUI.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "pool/DownloadHandler.h"
#include "pool/kit/MenuController.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/LogicAI.h"

namespace Cuewright {

using namespace Vantoro;

void MasterServerGUI::Wake() {
    GetObject().SetName("MasterServerGUI");
    if (MenuController* controller = MenuControllerGenerator::controller)
        DownloadAvatar(controller->avatarURL);
}

void MasterServerGUI::DownloadAvatar(const std::string& avatarURL) {
    auto* downloads = Pool::DownloadHandler::Instance();
    if (avatarURL.empty() || !downloads)
        return;
    auto request = std::make_shared<Pool::ImageData>();
    request->imageUrl = avatarURL;
    request->uniqueName = avatarURL;
    // The callback can outlive this component, so it holds a weak reference and gives up once the
    // lobby or the kit controller is gone.
    Weak<MasterServerGUI> self(this);
    request->onGetImageCompletion = [self, avatarURL](const std::shared_ptr<Pool::Sprite>& sprite) {
        MenuController* controller = MenuControllerGenerator::controller;
        if (!self || !controller)
            return;
        if (!sprite || !sprite->texture) {
            // The link stays as it was: an error text is no address to try again later.
            Log::Warning("The lobby's avatar did not download");
            return;
        }
        controller->avatarTexture = sprite->texture;
        controller->avatarURL = avatarURL;
        // MenuController::Wake reads this key back on the next run, and the lobby's Wake then
        // downloads the picture again.
        self->GetEngine().Prefs().SetString("PoolGameAvatarURL", avatarURL);
    };
    downloads->DownlaodImage(request);
}

void MasterServerGUI::OnEnable() {
    ServerController::serverController = GetObject().GetComponent<ServerController>();
    ServerController::logicAI = GetObject().GetComponent<LogicAI>();
    std::string stored = GetEngine().Prefs().GetString("PoolLobbyPlayerName", "");
    if (!stored.empty())
        gameName = stored;
    GetObject().SetName("MasterServerGUI");
    if (auto* relay = ServerController::serverController) {
        relay->myName = gameName;
        // Coins are stored per name: "Player 1" reads the key "Player 1_Coins". A missing key or a
        // stored 0 leaves the relay's own amount standing.
        int coins = GetEngine().Prefs().GetInt(relay->myName + "_Coins", 0);
        if (coins > 0)
            relay->coins = coins;
    }
}

void MasterServerGUI::NameSides(const std::string& mine, const std::string& other) {
    Settings& prefs = GetEngine().Prefs();
    auto* relay = ServerController::serverController;
    if (!relay)
        return;
    relay->myName = mine;
    relay->otherName = other;
    if (int coins = prefs.GetInt(mine + "_Coins", 0); coins > 0)
        relay->coins = coins;
    if (int coins = prefs.GetInt(other + "_Coins", 0); coins > 0)
        relay->otherCoins = coins;
    // Unlike the coins, the high scores are overwritten even by 0, so a name without a record does
    // not inherit the last opponent's.
    relay->highScore = prefs.GetInt(mine + "_High_Score", 0);
    relay->otherHighScore = prefs.GetInt(other + "_High_Score", 0);
}

void MasterServerGUI::PlayWithAI() {
    GetEngine().Prefs().SetString("PoolLobbyPlayerName", gameName);
    NameSides(gameName, "Player AI");
    if (auto* shell = Pool::GameManager::Instance) {
        shell->PlayWithAI = true;
        if (shell->gameRulesHandler)
            shell->gameRulesHandler->isMyCue = Chance().Range(0, 2) == 0;
    }
    if (MenuController* controller = MenuControllerGenerator::controller)
        controller->LoadLevel(controller->game);
}

void MasterServerGUI::Hotseat() {
    // The fixed name replaces gameName and is stored too, so the next OnEnable takes up "Player
    // 1".
    gameName = "Player 1";
    GetEngine().Prefs().SetString("PoolLobbyPlayerName", gameName);
    NameSides(gameName, "Player 2");
    if (auto* shell = Pool::GameManager::Instance) {
        shell->PlayHotseat = true;
        if (shell->gameRulesHandler)
            shell->gameRulesHandler->isMyCue = Chance().Range(0, 2) == 0;
    }
    if (MenuController* controller = MenuControllerGenerator::controller)
        controller->LoadLevel(controller->game);
}

void MasterServerGUI::Training() {
    GetEngine().Prefs().SetString("PoolLobbyPlayerName", gameName);
    if (auto* relay = ServerController::serverController)
        relay->myName = gameName;
    if (MenuController* controller = MenuControllerGenerator::controller)
        controller->LoadLevel(controller->game);
    // The relay pointer is dropped after the name has been written through it. Enabling this
    // object again runs OnEnable, which looks the relay up anew.
    ServerController::serverController = nullptr;
    GetObject().SetActive(false);
}

} // namespace Cuewright
