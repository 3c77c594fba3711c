#pragma once
// Holds the labels of the frame-rate and ping read-out. It writes nothing itself: the labels show what the scene
// gives them.

#include "engine/Object.h"
#include "engine/Widgets.h"

namespace Vantoro {

class FPSDisplay : public Component {
public:
    // Set with the scene; fpsText falls back to the label named after this component's object.
    Label fpsText;
    Label pingText;
    float deltaTime = 0;

    void Start() override;
};

} // namespace Vantoro
