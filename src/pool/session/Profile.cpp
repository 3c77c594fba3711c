/*
 * Keeps the state of a player's panel and runs the chat bubbles above the panels.
 * OnAwakeGameManager resets a panel and lights it for the current turn, after which it follows the
 * relay's turn event until it is destroyed. Its ball icons shrink as balls are potted, and the
 * last one of a group turns into the black and sets the referee's matching flag. Stored integers
 * go through one settings lookup, and a phrase is shown locally before it is sent.
 */
#include "pool/session/Profile.h"

#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/GameRulesHandler.h"

#include <algorithm>
#include <cmath>

namespace Cuewright {

using namespace Vantoro;

GameManager* Profile::gameManager() const {
    return GameManager::_Inst;
}

void Profile::SetAvatar(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->Empty())
        return;
    // A square picture cut to the panel's disc, with a soft edge a pixel wide.
    int side = std::min(texture->Width(), texture->Height());
    auto round = std::make_shared<Texture>(side, side);
    int left = (texture->Width() - side) / 2, top = (texture->Height() - side) / 2;
    float radius = static_cast<float>(side) / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            // Distance is measured from the pixel's centre, so coverage falls from 1 to 0 across
            // the last pixel of the radius. With side 64, pixel (63, 32) lies about 31.504 from
            // the centre, coverage is 0.496 and an alpha of 255 becomes 126.
            float inside = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint32_t rgba = texture->GetPixel(left + x, top + y);
            auto alpha = static_cast<std::uint32_t>(static_cast<float>(rgba & 0xFF) * inside);
            round->SetPixel(x, y, (rgba & 0xFFFFFF00u) | alpha);
        }
    round->Apply();
    avatar = round;
}

void Profile::OnAwakeGameManager() {
    winner = false;
    timeSlider = 0;
    wantToPlayAgain = false;
    guiBalls.clear();
    auto* shell = Pool::GameManager::Instance;
    bool myTurn = shell && shell->gameRulesHandler && shell->gameRulesHandler->isMyCue;
    // The main panel lights on the local turn, the other one on the opposite turn. The state is
    // set here because the event reports only later changes.
    SetActive(isMain == myTurn);
    if (auto* relay = ServerController::serverController)
        turns = relay->OnChangeQueueEvent.Add([this](bool turn) { SetActive(isMain == turn); });
}

void Profile::SetActive(bool value) {
    active = value;
}

void Profile::AddGuiBall(int id) {
    guiBalls.push_back(id);
}

int Profile::FaindGuiBallById(int id) const {
    auto found = std::find(guiBalls.begin(), guiBalls.end(), id);
    return found == guiBalls.end() ? -1 : static_cast<int>(found - guiBalls.begin());
}

void Profile::RemoveGuiBall(int id) {
    auto* referee = gameManager();
    bool* remained = referee ? (isMain ? &referee->remainedBlackBall : &referee->otherRemainedBlackBall) : nullptr;
    // The last ball of a group leaves the black behind. Each panel decides by its own icons, so the world panel
    // and the screen panel both show the black, whichever of them hears of the pot first.
    if (guiBalls.size() == 1 && guiBalls[0] == id && id != 8) {
        guiBalls[0] = 8;
        if (remained)
            *remained = true;
        return;
    }
    if (guiBalls.empty())
        return;
    int last = guiBalls.back();
    // Order is not kept: the last icon fills the gap, so removing 3 from 3, 5, 7 leaves 7, 5. An
    // id without an icon changes nothing.
    if (id != last) {
        int index = FaindGuiBallById(id);
        if (index < 0)
            return;
        guiBalls[static_cast<std::size_t>(index)] = last;
    }
    guiBalls.pop_back();
}

namespace {
// The stored settings of the match's own engine.
Settings& Store() {
    return GameManager::_Inst ? GameManager::_Inst->GetEngine().Prefs() : Engine::Get().Prefs();
}
} // namespace

void Profile::SetUserDate(const std::string& key, int value) {
    Store().SetInt(key, value);
}

int Profile::GetUserDate(const std::string& key) {
    return Store().GetInt(key, 0);
}

void Profile::OnDestroy() {
    // The handler holds this panel's address, so it must go before the panel does.
    turns.Reset();
}

void ProfileMessenger::Wake() {
    for (auto* bubble : {myMessage, otherMessage})
        if (bubble)
            bubble->GetObject().SetActive(false);
}

void ProfileMessenger::ShowAndSendMessage(const std::string& message) {
    StartRoutine(StartShowMessage(myMessage, message));
    shown.Raise(true, message);
    auto* shell = Pool::GameManager::Instance;
    if (auto* relay = ServerController::serverController; relay && shell && !shell->PlayWithAI && !shell->PlayHotseat)
        relay->Send("ShowOtherMessage", {message});
}

void ProfileMessenger::ShowOtherMessage(const std::string& message) {
    StartRoutine(StartShowMessage(otherMessage, message));
    shown.Raise(false, message);
}

// The phrase is taken by value because the routine outlives the call that started it.
Routine ProfileMessenger::StartShowMessage(TextMesh3D* text, std::string message) {
    if (!text)
        co_return;
    text->text = message;
    text->GetObject().SetActive(true);
    co_await Wait(visibleTime);
    text->GetObject().SetActive(false);
}

} // namespace Cuewright
