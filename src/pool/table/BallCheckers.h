#pragma once
// The tunnelling guard: an invisible box inside a cushion that, three times a second, pushes any ball that has
// sunk into it back out past its front face (the face towards the cloth, along the box's forward axis).

#include "engine/Object.h"
#include "pool/table/VectorOperator.h"

namespace Cuewright {

class CueController;

class BallCheckers : public Vantoro::Component {
public:
    CueController* cueController = nullptr;
    // The box: its centre, its axes (forward into the table) and its full edge lengths.
    Frame box;
    int pushes = 0;

    void Start() override;
    void CheckBalls();
};

} // namespace Cuewright
