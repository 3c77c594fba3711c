/*
 * Relays the local player's actions to the striker controls, the chat display, the room and the
 * hub. The hub is looked up again on every call that needs it, so nothing here goes stale when a
 * match part is replaced, and a call whose target is missing does nothing. Outgoing chat takes two
 * steps, the local bubble and then the room event; incoming chat takes only the first.
 */
#include "match/PlayerCommands.h"

#include "carrom/StrikerControls.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

namespace {

// Null when the hub, its match controller or the controls are missing, so each caller tests the
// result before use.
StrikerControls* Striker() {
    auto* hub = GameManager::Instance;
    return hub && hub->gamePlayHandler ? hub->gamePlayHandler->strikerControls : nullptr;
}

} // namespace

void PlayerCommands::Start() {
    Log::Info("{0}", GetObject().Name());
}

void PlayerCommands::Shoot(Vec3 pos, glm::vec2 vec, int index) {
    if (auto* striker = Striker())
        striker->Shoot(pos, vec, index, false);
}

void PlayerCommands::MoveDirection(Vec3 dir, float size, int index) {
    if (auto* striker = Striker())
        striker->MoveDirection(dir, size, index);
}

void PlayerCommands::MoveStriker(float val, int index, bool isInstant, float lerpRate) {
    if (auto* striker = Striker())
        striker->MoveStriker(val, index, isInstant, lerpRate);
}

void PlayerCommands::ShowChatEmoji(int index, ChatBoxLocation location) {
    auto* hub = GameManager::Instance;
    // The false marks index as an emoji, not a text. Without a match controller the bubble goes to
    // seat 0.
    RpcShowChatBox(index, false, hub && hub->gamePlayHandler ? hub->gamePlayHandler->MyIndex() : 0, location);
    SendMessageToOpponent(index, location, false);
}

void PlayerCommands::ShowChatText(int index, ChatBoxLocation location) {
    auto* hub = GameManager::Instance;
    RpcShowChatBox(index, true, hub && hub->gamePlayHandler ? hub->gamePlayHandler->MyIndex() : 0, location);
    SendMessageToOpponent(index, location, true);
}

void PlayerCommands::SendMessageToOpponent(int index, ChatBoxLocation location, bool isTextMessage) {
    // The receiver has to read the values in this order: index, text flag, location as a number.
    // Both phones therefore need the same ChatBoxLocation values. Others leaves out this phone,
    // which has already shown its own bubble.
    NetworkManagement::RoomClient::Get().RaiseEvent(Constants::INGAME_CHAT_EVENT_CODE,
                                                    {index, isTextMessage, static_cast<int>(location)},
                                                    NetworkManagement::ReceiverGroup::Others);
    Log::Info("Sending Event {0} with chat index: {1}, text: {2}", static_cast<int>(Constants::INGAME_CHAT_EVENT_CODE),
              index, isTextMessage);
}

// Only shows the bubble and sends nothing, so a chat that came from the other phone is not echoed
// back to it.
void PlayerCommands::CmdShowChat(int index, bool isText, int id, ChatBoxLocation location) {
    RpcShowChatBox(index, isText, id, location);
}

void PlayerCommands::RpcShowChatBox(int index, bool isText, int playerIndex, ChatBoxLocation location) {
    // ShowChatbox takes the seat first and the chat index third, unlike this method.
    if (auto* hub = GameManager::Instance; hub && hub->uiManager)
        hub->uiManager->ShowChatbox(playerIndex, isText, index, location);
}

void PlayerCommands::UpdateCurrentGameMode(GameMode mode) {
    if (auto* hub = GameManager::Instance)
        hub->currentGameMode = mode;
}

void PlayerCommands::UpdateIsTournamentGame() {
    // Passes the hub's present flag back through its setter, so the caller picks no value here.
    if (auto* hub = GameManager::Instance)
        hub->SetIsTournamentGame(hub->isTournamentGame);
}

void PlayerCommands::RpcLeaveGame() {
    auto* hub = GameManager::Instance;
    // Acts only while the hub's isLocal is set; otherwise the call is ignored.
    if (hub && hub->isLocal && hub->gamePlayHandler)
        hub->gamePlayHandler->PlayerLeaveGame(false);
}

} // namespace Vantoro::Carrom
