#pragma once
// The component on the striker object, as the match controller reaches it: whether a shot is running, the striker's
// samples for the other phone and its pocketing report. The striker's own behaviour
// (halos, samples, pocketing, contacts, friction) lives with the striker.

#include "engine/Event.h"
#include "engine/Object.h"

namespace Vantoro::Carrom {

class StrikerHandler : public Component {
public:
    // Raised when the striker falls into a pocket: the shot is a foul.
    static inline Event<> onPocket;

    // A shot is running: set at the shot and when the watching phone starts a replay, cleared by the end-of-shot
    // watch and by the watching phone's turn change.
    bool inShot = false;

    // The striker's samples for the other phone; state 4 sends the one sample of the striker at rest after a shot.
    virtual Routine SendStrikerPosition(int /*state*/) { co_return; }
};

} // namespace Vantoro::Carrom
