#pragma once
// The settings of one pool match and whose turn it is. Every table part reads it; the app shell holds it.

#include "engine/Event.h"
#include "engine/Object.h"

namespace Vantoro::Pool {

struct GameEndAttributes {
    int winnerIndex = 0;
};

class GameRulesHandler : public Component {
public:
    bool needToChangeCue = true;
    // The local player's turn (with two players on one device: player one's).
    bool isMyCue = false;
    bool canRotateCue = true;
    bool canControlCue = true;
    int aiSkill = 1;
    float shotTime = 30;
    Event<GameEndAttributes> onGameFinished;

    void FinishGame(GameEndAttributes endAttributes) {
        if (!onGameFinished.Empty())
            onGameFinished.Raise(endAttributes);
    }
    void OnResetBall() {}
};

} // namespace Vantoro::Pool
