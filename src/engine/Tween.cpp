/*
 * Shapes progress with easing curves and runs timed changes as routines owned by a component.
 * Tween starts RunTween, which passes the eased progress to a callback frame by frame until the
 * duration is over. TweenPosition and TweenScale supply a callback that blends from the value read
 * at the call to the target value.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantoro {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Sets how far the Back curves overshoot: OutBack peaks near 1.1 at about t = 0.58, so a
    // callback must accept values outside 0 to 1.
    constexpr float BACK = 1.70158f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::OutBack: return 1 + (BACK + 1) * std::pow(t - 1, 3.0f) + BACK * std::pow(t - 1, 2.0f);
    case Ease::InBack: return (BACK + 1) * t * t * t - BACK * t * t;
    case Ease::OutSine: return std::sin(t * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case Ease::OutBounce: {
        // Four parabolas that meet at 1: at t = 1 / D the first gives 1, and the second gives 0.25
        // + 0.75 = 1.
        constexpr float N = 7.5625f, D = 2.75f;
        if (t < 1 / D)
            return N * t * t;
        if (t < 2 / D) {
            t -= 1.5f / D;
            return N * t * t + 0.75f;
        }
        if (t < 2.5f / D) {
            t -= 2.25f / D;
            return N * t * t + 0.9375f;
        }
        t -= 2.625f / D;
        return N * t * t + 0.984375f;
    }
    }
    return t;
}

namespace {

// The callbacks and options are taken by value because the routine outlives the call that starts
// it. The clock is a bare pointer and must outlive the routine.
Routine RunTween(const Clock* clock, Seconds duration, std::function<void(float)> apply, std::function<void()> done,
                 TweenOptions options) {
    if (options.delay > 0) {
        if (options.realTime)
            co_await WaitRealtime(options.delay);
        else
            co_await Wait(options.delay);
    }
    // Read after the delay, so the delay does not use up the duration.
    Seconds start = options.realTime ? clock->RealNow() : clock->Now();
    for (;;) {
        Seconds now = options.realTime ? clock->RealNow() : clock->Now();
        // A duration of zero or less counts as finished, which also avoids dividing by zero.
        float t = duration > 0 ? static_cast<float>((now - start) / duration) : 1.0f;
        if (t >= 1)
            break;
        apply(Evaluate(options.ease, t));
        co_await NextFrame();
    }
    // Frames seldom land exactly on the end: progress of 0.6 may be followed by 1.2. This call
    // puts the value exactly at its end before done runs.
    apply(1.0f);
    if (done)
        done();
}

} // namespace

RoutineHandle Tween(Component& owner, Seconds duration, std::function<void(float)> apply, std::function<void()> done,
                    TweenOptions options) {
    return owner.StartRoutine(RunTween(&owner.Time(), duration, std::move(apply), std::move(done), options));
}

RoutineHandle TweenPosition(Component& owner, Object& target, Vec3 to, Seconds duration, std::function<void()> done,
                            TweenOptions options) {
    // The routine belongs to owner, so target may go first; the steps then do nothing, but the
    // time runs on and done is still called.
    Weak<Object> weak(target);
    // Read now, not after the delay, so a move made during the delay is overwritten by the first
    // step.
    Vec3 from = target.LocalPosition();
    return Tween(
        owner, duration,
        [weak, from, to](float t) {
            if (auto* object = weak.Get())
                object->SetLocalPosition(Lerp(from, to, t));
        },
        std::move(done), options);
}

RoutineHandle TweenScale(Component& owner, Object& target, Vec3 to, Seconds duration, std::function<void()> done,
                         TweenOptions options) {
    Weak<Object> weak(target);
    // As with the position, the starting scale is fixed at the call.
    Vec3 from = target.LocalScale();
    return Tween(
        owner, duration,
        [weak, from, to](float t) {
            if (auto* object = weak.Get())
                object->SetLocalScale(Lerp(from, to, t));
        },
        std::move(done), options);
}

} // namespace Vantoro
