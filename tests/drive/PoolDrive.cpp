/*
 * Switches the scripted pool player on or off, and turns the pool table's live objects into the
 * JSON match of a state report. The switch goes both to a static flag and to the players already
 * in the scene. The report reads the game's singletons, writes nothing to them, and leaves the
 * state as it was when there is no active table.
 */
#include "PoolDrive.h"

#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/BallController.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/ScriptedPlayer.h"

namespace Vantoro::Drive {

bool SetPoolAutoplay(Scene* scene, bool on) {
    // Set before the scene check, so a call without a scene still records the choice, although it
    // answers false.
    Cuewright::ScriptedPlayer::requested = on;
    if (!scene)
        return false;
    bool found = false;
    for (Object* root : scene->Roots())
        for (auto* player : root->GetComponentsInChildren<Cuewright::ScriptedPlayer>(true)) {
            player->SetEnabled(on);
            found = true;
        }
    return found;
}

void ReportPoolMatch(Json& state) {
    auto* shell = Pool::GameManager::Instance;
    // The last match stays readable after it ends (the cue is switched off then), until the next starts.
    if (!shell || !shell->cueController || !shell->poolTable || !shell->poolTable->ActiveInHierarchy())
        return;
    auto& cue = *shell->cueController;
    auto* referee = Cuewright::GameManager::_Inst;
    bool over = referee && referee->settled;
    Json match = Json::Object();
    match.Set("running", !over);
    match.Set("over", over);
    match.Set("online", false);
    // Without a server controller the turn stays with seat 0; with one, a missing rules handler
    // counts as the other side's turn.
    bool myTurn =
        !Cuewright::ServerController::serverController || (shell->gameRulesHandler && shell->gameRulesHandler->isMyCue);
    match.Set("turn", myTurn ? 0 : 1);
    match.Set("mySeat", 0);
    // A side's score: the balls of its group already down.
    Json scores = Json(Json::Array{});
    // Both scores are 0 while tableIsOpened holds; after that, five balls left on a panel give 7 -
    // 5 = 2. The cast keeps the sum signed, as an unsigned size above 7 would wrap round.
    for (Cuewright::Profile* panel :
         {referee ? referee->myProfile : nullptr, referee ? referee->otherProfile : nullptr})
        scores.Push(panel && referee && !referee->tableIsOpened ? 7 - static_cast<int>(panel->guiBalls.size()) : 0);
    match.Set("scores", scores);
    match.Set("winner", over ? Json(referee->isWinner ? 0 : 1) : Json());
    Json pieces = Json(Json::Array{});
    for (auto* ball : cue.startBallControllers) {
        if (!ball)
            continue;
        Json piece = Json::Object();
        piece.Set("name", ball->GetObject().Name());
        piece.Set("x", ball->GetObject().Position().x);
        piece.Set("y", ball->GetObject().Position().z);
        piece.Set("onBoard", !ball->ballIsOut);
        pieces.Push(piece);
    }
    match.Set("pieces", pieces);
    state.Set("match", match);
}

} // namespace Vantoro::Drive
