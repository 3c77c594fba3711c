#pragma once
// Curves of one value over time, made of keys joined by cubic Hermite pieces: the shot's spin and throw by power,
// the high-score scale, and the three coordinates of a pocket's rail. Before the first key and after the last the
// wrap mode decides: Once and ClampForever hold the end values, Loop repeats, PingPong goes back and forth.

#include <vector>

namespace Cuewright {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

    float Evaluate(float t) const;

    // Inserted in time order; returns its index.
    int AddKey(Keyframe key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> value) { keys = std::move(value); }
    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    // Makes the key's in and out tangents one slope: the chord between its neighbours, bent towards the slope on
    // its right by weight (-1..1).
    void SmoothTangents(int index, float weight);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    std::vector<Keyframe> keys;
};

} // namespace Cuewright
