/*
 * Drives two timed message boxes of the match screen, the break announcement and the switch to the
 * winning screen. Both boxes run through the same Show and Hide, and each keeps its own timer
 * handle, so a foul message never cuts an information message short.
 */
#include "pool/shell/UIManager.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "pool/table/GameRulesHandler.h"

namespace Vantoro::Pool {

void UIManager::Show(GameInfoUI& box, const std::string& msg, float appearTime) {
    if (msg.empty())
        return;
    box.text = msg;
    box.shown = true;
    box.infoText.SetText(msg);
    box.infoView.Show();
    // The earlier timer must go first: a message shown at 0 s for 2.5 s would otherwise blank one
    // shown at 2 s after only half a second.
    StopRoutine(box.hide);
    box.hide = StartRoutine(HideAfter(&box, appearTime));
}

void UIManager::Hide(GameInfoUI& box) {
    box.text.clear();
    box.shown = false;
    box.infoText.SetText("");
    box.infoView.Hide();
}

// Takes a pointer because the routine outlives the Show call that started it.
Routine UIManager::HideAfter(GameInfoUI* box, Seconds appearTime) {
    co_await Wait(appearTime);
    Hide(*box);
}

void UIManager::ShowGameInfo(const std::string& msg, float appearTime) {
    if (!msg.empty())
        shownInfo.push_back(msg);
    Show(gameInfoUI, msg, appearTime);
}

void UIManager::ShowGameErrorInfo(const std::string& msg, float appearTime) {
    if (!msg.empty())
        shownErrors.push_back(msg);
    Show(gameErrorInfoUI, msg, appearTime);
}

void UIManager::HideGameInfo() {
    Hide(gameInfoUI);
}
void UIManager::HideGameErrorInfo() {
    Hide(gameErrorInfoUI);
}

void UIManager::OnSetGameplayValues(bool isMyCue) {
    ShowGameInfo(isMyCue ? "You are breaking\n Good luck!" : "Your opponent is breaking\n Good luck!", 2.5f);
}

void UIManager::OnGameStart(bool isTraining) {
    profilesShown = !isTraining;
    profilesAndChatButtons.SetActive(!isTraining);
}

void UIManager::ShowGameWin(GameEndAttributes) {
    winningShown = true;
    GetEngine().Views().Send(Constants::SHOW_WINNING_SCREEN_GE);
}

} // namespace Vantoro::Pool
