#pragma once
// Streams an object's motion to the other players of a room, as transform-state texts (MotionState.h). The pieces
// of a match travel as their own samples instead, so in this game nothing sends through it: its send step only
// writes the text to the log, and nothing calls the step.

#include "engine/Object.h"

namespace Vantoro::Carrom {

class MotionSync : public Component {
public:
    // Seconds between two samples.
    float sendInterval = 0.1f;

    // Sends a sample when the interval has passed and the object has moved, while the room service is connected,
    // the match is online and the striker is in a shot.
    void sendState();
    void SendStateToNonOwners();
    // A sample of the transform and the 2D body, formatted and dropped.
    void SendStateData();

private:
    double lastSent = -1;
    Vec3 lastPosition{0};
};

} // namespace Vantoro::Carrom
