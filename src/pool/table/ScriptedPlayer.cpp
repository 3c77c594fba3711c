/*
 * Checks each frame whether the table rests and a shot may start, picks the search component for
 * the side to shoot, and has it play.
 */
#include "pool/table/ScriptedPlayer.h"

#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/LogicAI.h"

namespace Cuewright {

void ScriptedPlayer::Update() {
    auto* shell = Vantoro::Pool::GameManager::Instance;
    CueController* cue = cueController;
    if (!shell || !cue || !cue->IsActiveAndEnabled() || !cue->cueFSMController)
        return;
    if (!cue->allIsSleeping || cue->shotingInProgress || cue->shotInPlay || cue->cueFSMController->moveBall)
        return;
    if (GameManager::_Inst && GameManager::_Inst->menuButtonsIsActive)
        return;
    // Without a server controller the turn counts as local; with one, isMyCue decides, and a null
    // rules handler means it is not.
    bool relay = ServerController::serverController != nullptr;
    bool myTurn = !relay || (shell->gameRulesHandler && shell->gameRulesHandler->isMyCue);
    LogicAI* player = myTurn ? forLocalPlayer : (shell->PlayHotseat ? forSecondPlayer : nullptr);
    // shotIsStarted keeps a shot already under way from being requested and counted again.
    if (!player || player->shotIsStarted)
        return;
    ++shotsTaken;
    player->ShotCue(cue);
}

} // namespace Cuewright
