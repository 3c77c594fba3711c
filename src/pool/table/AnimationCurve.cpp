/*
 * Evaluates and edits a keyed curve. Evaluate first folds the time into the keyed range, then
 * finds the two keys around it and blends them, so it relies on keys sorted by time; AddKey keeps
 * that order, while SetKeys takes the list as given.
 */
#include "pool/table/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Cuewright {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty())
        return 0;
    if (keys.size() == 1)
        return keys[0].value;
    float start = keys.front().time, end = keys.back().time, span = end - start;
    auto wrap = [&](WrapMode mode) {
        if (span <= 0)
            return;
        if (mode == WrapMode::Loop) {
            // The double fmod brings negative offsets into range: with keys from 0 to 4, t = -1
            // gives -1, then 3.
            t = start + std::fmod(std::fmod(t - start, span) + span, span);
        } else if (mode == WrapMode::PingPong) {
            // One period is there and back: with span 4, t = 5 gives u = 5 and is read at 3.
            float u = std::fmod(std::fmod(t - start, 2 * span) + 2 * span, 2 * span);
            t = start + (u <= span ? u : 2 * span - u);
        }
    };
    if (t < start)
        wrap(preWrapMode);
    else if (t > end)
        wrap(postWrapMode);
    if (t <= start)
        return keys.front().value;
    if (t >= end)
        return keys.back().value;
    // Here t lies strictly between the first and last key, so next has a key before it and is not
    // end().
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float h = b.time - a.time;
    if (h <= 0)
        return b.value;
    float u = (t - a.time) / h;
    float u2 = u * u, u3 = u2 * u;
    // Tangents are slopes per unit of time, so h scales them to the piece's length.
    return a.value * (2 * u3 - 3 * u2 + 1) + h * a.outTangent * (u3 - 2 * u2 + u) + b.value * (-2 * u3 + 3 * u2) +
           h * b.inTangent * (u3 - u2);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float x, const Keyframe& k) { return x < k.time; });
    return static_cast<int>(keys.insert(at, key) - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length())
        keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= Length())
        return;
    auto slope = [&](int i, int j) {
        float dt = keys[j].time - keys[i].time;
        return dt != 0 ? (keys[j].value - keys[i].value) / dt : 0.0f;
    };
    float tangent = 0;
    if (Length() > 1) {
        if (index == 0)
            tangent = slope(0, 1);
        else if (index == Length() - 1)
            tangent = slope(index - 1, index);
        else {
            float left = slope(index - 1, index), right = slope(index, index + 1);
            float w = std::clamp(weight, -1.0f, 1.0f);
            // Weight 0 gives the mean of both slopes and 1 the right one alone: slopes 2 and 4
            // give 3 or 4.
            tangent = left * (1 - w) * 0.5f + right * (1 + w) * 0.5f;
        }
    }
    keys[index].inTangent = keys[index].outTangent = tangent;
}

} // namespace Cuewright
