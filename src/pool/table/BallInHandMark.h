#pragma once
// A gold ring on the cloth round the cue ball while it is in hand, so the player sees it may be picked up and put
// down anywhere the rules allow; it follows the ball while it is carried.

#include "engine/Object.h"

namespace Vantoro {
class LineRenderer3D;
}

namespace Cuewright {

class CueController;

class BallInHandMark : public Vantoro::Component {
public:
    CueController* cueController = nullptr;
    Vantoro::LineRenderer3D* ring = nullptr;
    // World units: a little more than a ball and a half from the ball's centre.
    float radius = 0.6f;
    static constexpr int SEGMENTS = 40;

    void LateUpdate() override;
};

} // namespace Cuewright
