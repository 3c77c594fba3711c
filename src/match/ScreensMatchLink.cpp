/*
 * Answers the screens' questions about the match and forwards their requests to the hub, the match
 * controller, the local player's relay, the room and the audio. It keeps no match state of its
 * own, only the hub pointer, which has to be set from outside. Until then queries give neutral
 * answers and requests through the hub do nothing, so screens can call at any time. IsOffline and
 * LeaveRoom do not go through the hub.
 */
#include "match/ScreensMatchLink.h"

#include "carrom/AudioManager.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/PlayerCommands.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/PunNetwork.h"

namespace Vantoro::Carrom {

namespace {

// A coroutine with no steps, so callers get a real Routine to start or await even when there is
// nothing to run. The co_return is what makes it a coroutine.
Routine Nothing() {
    co_return;
}

} // namespace

int ScreensMatchLink::MyIndex() const {
    return hub && hub->gamePlayHandler ? hub->gamePlayHandler->MyIndex() : 0;
}

int ScreensMatchLink::CurrentTurnIndex() const {
    // No seat is numbered -1, so without a controller this never equals MyIndex, which falls back
    // to 0, and a screen comparing the two does not take it for the player's turn.
    return hub && hub->gamePlayHandler ? hub->gamePlayHandler->currentTurnIndex : -1;
}

bool ScreensMatchLink::HasGameStarted() const {
    return hub && hub->HasGameStarted();
}

bool ScreensMatchLink::OpponentAway() const {
    return hub && hub->gamePlayHandler && hub->gamePlayHandler->OpponentAway();
}

std::vector<SeatInfo> ScreensMatchLink::Seats() const {
    // Empty without a match controller, so check the size before reading seat 0 or 1.
    return hub && hub->gamePlayHandler ? hub->gamePlayHandler->SeatInfos() : std::vector<SeatInfo>{};
}

Routine ScreensMatchLink::FindOpponentTimerCoroutine() {
    return hub && hub->gamePlayHandler ? hub->gamePlayHandler->FindOpponentTimerCoroutine() : Nothing();
}

void ScreensMatchLink::StartCarromGame() {
    if (hub && hub->gamePlayHandler)
        hub->gamePlayHandler->StartCarromGame();
}

void ScreensMatchLink::PlayerLeaveGame(bool isPlayerLeft) {
    if (hub && hub->gamePlayHandler)
        hub->gamePlayHandler->PlayerLeaveGame(isPlayerLeft);
}

// The other phone hears of the leave at once, not only when this phone leaves the room on its way home.
void ScreensMatchLink::OtherPlayerHasLeaveTheGame() {
    if (hub && hub->PunNetworkHandler)
        hub->PunNetworkHandler->OtherPlayerHasLeaveTheGame();
}

bool ScreensMatchLink::RelayChat(int index, bool isText, ChatBoxLocation location) {
    PlayerCommands* relay = hub ? hub->localPlayer : nullptr;
    // False tells the screen that no relay took the chat: nothing was shown or sent. True means
    // only that it was handed on, not that the other phone received it.
    if (!relay)
        return false;
    if (isText)
        relay->ShowChatText(index, location);
    else
        relay->ShowChatEmoji(index, location);
    return true;
}

void ScreensMatchLink::UpdateCurrentGameMode(GameMode mode) {
    // The mode goes through the relay, not straight to the hub, so without a local player the
    // hub's mode stays as it was.
    if (hub && hub->localPlayer)
        hub->localPlayer->UpdateCurrentGameMode(mode);
}

Routine ScreensMatchLink::JoinOfflineCoroutine() {
    return hub ? hub->JoinOfflineCoroutine() : Nothing();
}

void ScreensMatchLink::JoinGame(int theme, bool IsRematch) {
    if (hub)
        hub->JoinGame(theme, IsRematch);
}

void ScreensMatchLink::ExitSearchScreen() {
    if (hub)
        hub->ExitSearchScreen();
}

void ScreensMatchLink::StopGame() {
    if (hub)
        hub->StopGame();
}

void ScreensMatchLink::SetPlayerCamera(int seat) {
    if (hub)
        hub->SetPlayerCamera(seat);
}

void ScreensMatchLink::OnLeaveGame() {
    if (hub)
        hub->OnLeaveGame();
}

bool ScreensMatchLink::IsOffline() const {
    // Reads the static flag, so the answer is right even before hub is set.
    return MultiplayerManager::isOffline;
}

void ScreensMatchLink::LeaveRoom() {
    NetworkManagement::NetworkManager::network().LeftRoom();
}

void ScreensMatchLink::PlaySfx(ScreenSound clip, bool inLoop) {
    // The clip is converted by number, so ScreenSound and SfxClips must keep matching values: a
    // clip inserted into just one of them would shift the sounds after it.
    if (hub && hub->audioManager)
        hub->audioManager->PlaySfx(static_cast<SfxClips>(clip), inLoop);
}

void ScreensMatchLink::StopSfx() {
    if (hub && hub->audioManager)
        hub->audioManager->StopSfx();
}

void ScreensMatchLink::AdsForGameOver(bool isLeave, bool isTournament) {
    if (hub)
        hub->AdsForGameOver(isLeave, isTournament);
}

} // namespace Vantoro::Carrom
