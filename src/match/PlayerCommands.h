#pragma once
// The local player's command relay, reached through the hub's localPlayer. The striker controls hand it the
// player's shot, aim and slide, the screens the in-match chat and the opponent search the kind of match; it hands
// each on to the part that carries it out. Chat shows the local bubble first and then goes to the other phone as
// the chat event.

#include "engine/Object.h"

#include <glm/vec2.hpp>

namespace Vantoro::Carrom {

enum class ChatBoxLocation;
enum class GameMode;

class PlayerCommands : public Component {
public:
    float lastMessageSentTime = 0;
    float messageSendInterval = 4;

    void Start() override;

    void Shoot(Vec3 pos, glm::vec2 vec, int index);
    void MoveDirection(Vec3 dir, float size, int index);
    void MoveStriker(float val, int index, bool isInstant, float lerpRate);

    void ShowChatEmoji(int index, ChatBoxLocation location);
    void ShowChatText(int index, ChatBoxLocation location);
    void SendMessageToOpponent(int index, ChatBoxLocation location, bool isTextMessage);
    // The other phone's chat: the bubble shows at the seat id.
    void CmdShowChat(int index, bool isText, int id, ChatBoxLocation location);
    void RpcShowChatBox(int index, bool isText, int playerIndex, ChatBoxLocation location);

    void UpdateCurrentGameMode(GameMode mode);
    void UpdateIsTournamentGame();
    void RpcLeaveGame();
    void LeaveGame() {}
    void OnStartLocalPlayer() {}
};

} // namespace Vantoro::Carrom
