#pragma once
// The check the play-throughs make after each step: the screen leaves the player something a finger can press,
// unless a loader holds it, which says the game is at work and comes down by itself.

#include "Driver.h"

#include <string>

namespace Vantoro::Testing {

// Empty when a control can be pressed (or a loader is up); else what the screen showed, for the failure.
inline std::string DeadEnd(Drive::Driver& driver) {
    Json state = driver.Execute("state");
    if (const Json::Array* views = state["views"].GetArray())
        for (const Json& view : *views)
            if (const std::string* name = view.GetString(); name && name->starts_with("loaderScreen"))
                return {};
    Json tappable = driver.Execute("tappable");
    const Json::Array* controls = tappable["controls"].GetArray();
    if (controls && !controls->empty())
        return {};
    return "nothing to press on " + state["views"].Dump();
}

} // namespace Vantoro::Testing
