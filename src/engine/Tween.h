#pragma once
// Tweens: a value moved from one end to the other over a time, through an easing curve. A tween is a routine of
// the component that starts it, so it ends with its owner and its handle stops it; the last step always lands
// exactly on the end value before the completion runs.

#include "engine/Object.h"

#include <functional>

namespace Vantoro {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutSine,
    InOutSine,
    OutBounce
};

// The curve at t in [0, 1].
float Evaluate(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    Seconds delay = 0;
    // Real time instead of game time (screens that must move while the game is slowed).
    bool realTime = false;
};

// apply(progress) is called every frame with the eased progress from 0 to 1.
RoutineHandle Tween(Component& owner, Seconds duration, std::function<void(float)> apply,
                    std::function<void()> done = {}, TweenOptions options = {});

RoutineHandle TweenPosition(Component& owner, Object& target, Vec3 to, Seconds duration,
                            std::function<void()> done = {}, TweenOptions options = {});
RoutineHandle TweenScale(Component& owner, Object& target, Vec3 to, Seconds duration, std::function<void()> done = {},
                         TweenOptions options = {});

template <typename T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

} // namespace Vantoro
