#pragma once
// The cue's settings as the controls leave them: the elevation control (degrees, also the touch power bar when it
// is one), the spin marker on the picture of the cue ball, and the orbit of the 3D camera.

#include "engine/Object.h"
#include "pool/table/VectorOperator.h"

#include <algorithm>

namespace Cuewright {

class CueController;

class CueForce : public Vantoro::Component {
public:
    float cueForceValue = 5;
    float startValue = 5;
    // The slider's range: elevation in degrees, or 0..1 for the power bar.
    float minValue = 5, maxValue = 45;
    bool disableIfNotTouchScreen = true;
    CueController* cueController = nullptr;

    // A slider event with its value: power bar or elevation. Nothing while the balls roll or it is not this
    // side's turn.
    void MoveForceSlider(float value);
    void Resset() { cueForceValue = startValue; }
    void ResetToMinimum() { cueForceValue = minValue; }
};

class BallPivotController : public Vantoro::Component {
public:
    // The marker's travel in its own units, and its place relative to the centre.
    float radius = 0.75f;
    Vec3 localPosition{0};
    CueController* cueController = nullptr;

    // A slider offset (−1..1 on both axes), pulled back onto the circle.
    void SlideBallPivot(float displacementX, float displacementZ);
    // Components below 0.15 count as 0; then scaled by the radius.
    void SetPosition(Vec3 p) {
        float x = std::abs(p.x) < 0.15f ? 0 : p.x;
        float y = std::abs(p.y) < 0.15f ? 0 : p.y;
        localPosition = Vec3(x, y, p.z) * radius;
    }
    void Reset() { localPosition = Vec3(0); }
};

class Camera3DController : public Vantoro::Component {
public:
    Vantoro::Object* rotator = nullptr;
    float rotationSpeed = 5;
    float minAngle = 10, maxAngle = 45;
    float rotation = 34;
    CueController* cueController = nullptr;

    // The camera slider held like a joystick: the farther from the centre, the faster the view turns.
    void Rotate3DCamera(float displacementX, float displacementZ, float dt);
};

} // namespace Cuewright
