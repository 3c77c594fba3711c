#pragma once
// A scripted player for the local turns: when the table rests and a local player is to shoot, it has the
// computer's search play the shot for that side. The soak and the driver's autoplay use it; with two players on
// one device it plays both.

#include "engine/Object.h"

namespace Cuewright {

class CueController;
class LogicAI;

class ScriptedPlayer : public Vantoro::Component {
public:
    CueController* cueController = nullptr;
    LogicAI* forLocalPlayer = nullptr;
    LogicAI* forSecondPlayer = nullptr;
    int shotsTaken = 0;
    // Asked for by the driver's autoplay: it stays on for every new rack until switched off.
    static inline bool requested = false;

    void Update() override;
};

} // namespace Cuewright
