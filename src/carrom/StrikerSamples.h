#pragma once
// The striker's samples for the other phone, which replays the shooter's striker from them about a second behind.
// Times are the sender's real clock in seconds since the app started; a receiver uses only their differences.
//
// Placement and flight samples (event 1) carry a state:
//   0  the slider was pressed
//   1  the placement moves (the turn's first move, each turn-back, each arrival at an end of the baseline), or
//      the turn starts
//   2  placed: the slider was let go, before any jump to a free spot; also sent inside every turn reset
//   3  in flight, every 0.1 s while it moves, and at each contact and pocketing with the other object's name
//   4  at rest after the shot, once
// Aim samples (event 3) carry state 1 while the player drags and 2 at the release, which has size 0.

#include "engine/Object.h"
#include "engine/Text.h"

#include <string>

namespace Vantoro::Carrom {

struct StrikerPositionData {
    Vec3 position{0};
    float time = 0;
    int state = 0;
    bool collided = false;
    // The object touched at a contact or pocketing; empty otherwise.
    std::string colliderName;
    bool operator==(const StrikerPositionData&) const = default;
};

struct StrikerDirectionData {
    Vec3 direction{0};
    float size = 0;
    float time = 0;
    int state = 0;
    bool operator==(const StrikerDirectionData&) const = default;
};

// "(x, y, z)", for the log.
inline std::string PositionText(Vec3 p) {
    return "(" + ToText(p.x) + ", " + ToText(p.y) + ", " + ToText(p.z) + ")";
}

} // namespace Vantoro::Carrom
