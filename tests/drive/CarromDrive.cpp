#include "CarromDrive.h"

#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerControls.h"
#include "carrom/ai/AIController.h"
#include "core/Player.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"

namespace Vantoro::Drive {

bool SetCarromAutoplay(bool on) {
    auto* hub = Carrom::GameManager::Instance;
    auto* match = hub ? hub->gamePlayHandler : nullptr;
    if (!match)
        return false;
    Carrom::StrikerControls::autoplay = on;
    // The striker's reset has already offered this turn to the computer, or not: a waiting turn is handed over now.
    auto* controls = match->strikerControls;
    bool waiting = on && match->hasGameStarted && !match->resultDisplayed &&
                   match->currentTurnIndex == match->MyIndex() && match->coins() && !match->IsGameInSimulation() &&
                   controls && controls->StrikerReady();
    if (Object* striker = waiting ? controls->striker.Get() : nullptr)
        if (auto* computer = striker->GetComponent<Carrom::AIController>()) {
            computer->aiIndex = match->MyIndex();
            computer->TakeTurn();
        }
    return true;
}

void ReportCarromMatch(Json& state) {
    if (Carrom::Player::HasPlayerData()) {
        Json profile = Json::Object();
        profile.Set("name", Carrom::Player::PlayerData().playerName);
        profile.Set("coins", static_cast<long long>(Carrom::Player::PlayerData().CurrentGold()));
        state.Set("profile", profile);
    }
    auto* hub = Carrom::GameManager::Instance;
    auto* match = hub ? hub->gamePlayHandler : nullptr;
    // The last match stays readable after it ends, until the next is seated.
    if (!match || match->playerInfo.size() < 2)
        return;
    Json report = Json::Object();
    report.Set("running", match->hasGameStarted && !match->resultDisplayed);
    // A won match is over until it is left; the next one's seats come before its board clears the win.
    report.Set("over", match->hasGameStarted && match->resultDisplayed);
    report.Set("online", !hub->IsLocalGame());
    report.Set("turn", match->currentTurnIndex);
    report.Set("mySeat", match->MyIndex());
    // The turn's shot has begun: on the shooting phone its pieces may be moving.
    report.Set("shot", match->shotThisTurn);
    Json scores = Json(Json::Array{});
    for (auto& seat : match->playerInfo)
        scores.Push(seat.Score());
    report.Set("scores", scores);
    report.Set("winner", match->resultDisplayed ? Json(match->GameWonIndex()) : Json());
    Json pieces = Json(Json::Array{});
    if (match->coins())
        for (auto& weak : *match->coins())
            if (auto* coin = weak.Get()) {
                Json piece = Json::Object();
                piece.Set("name", coin->GetObject().Name());
                piece.Set("x", coin->GetObject().Position().x);
                piece.Set("y", coin->GetObject().Position().y);
                piece.Set("onBoard", !coin->pocketed && !coin->isDisabled);
                pieces.Push(piece);
            }
    report.Set("pieces", pieces);
    state.Set("match", report);
}

} // namespace Vantoro::Drive
