#pragma once
// How a scene's builder wires a button to what it does. A button's scene actions live as long as a handle of it, so
// every button wired is kept in a list that lives as long as the scene.

#include "engine/Widgets.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vantoro::Scenes {

class ButtonWiring {
public:
    explicit ButtonWiring(std::vector<Button>& kept) : kept(kept) {}

    // The button of that name below the scope, with the action added; a missing one stops the scene's build.
    Button operator()(UiNode scope, std::string_view name, std::function<void()> action) const {
        return (*this)(Widget::Require<Button>(scope, name), std::move(action));
    }

    Button operator()(const Button& button, std::function<void()> action) const {
        button.AddSceneAction(std::move(action));
        kept.push_back(button);
        return button;
    }

private:
    std::vector<Button>& kept;
};

} // namespace Vantoro::Scenes
