#pragma once
// Empties a screen's text fields each time the screen opens, so that a form never shows what was typed into it
// the last time (a password least of all).

#include "engine/Object.h"
#include "engine/Widgets.h"

#include <vector>

namespace Vantoro {

class InputFieldsCleaner : public Component {
public:
    // Set with the scene.
    std::vector<InputField> inputFields;

    void OnEnable() override {
        for (auto& field : inputFields)
            field.SetText("");
    }
};

} // namespace Vantoro
