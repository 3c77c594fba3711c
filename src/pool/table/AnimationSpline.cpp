/*
 * Builds a path as three curves that share their key times, and moves things along it.
 * CreateSpline measures the nodes, SetKeys splits the keys into x, y and z, and Smooth then works
 * on those curves; the stored keys keep the tangents they came with. Evaluating at a distance
 * reads the curves at the same parameter, which is why the edits are applied to all three alike.
 */
#include "pool/table/AnimationSpline.h"

namespace Cuewright {

AnimationSpline::AnimationSpline(WrapMode wrapMode) {
    SetWrapMode(wrapMode);
}

AnimationSpline::AnimationSpline(WrapMode wrapMode, std::vector<SplineKeyframe> keys) : AnimationSpline(wrapMode) {
    SetKeys(std::move(keys));
}

// Key times are running distances: nodes (0,0,0), (3,0,0) and (3,0,4) get 0, 3 and 7. Closing the
// path repeats the first node as a further key, here at 12. An empty list leaves the spline as it
// was.
void AnimationSpline::CreateSpline(const std::vector<Vec3>& nodes, bool smooth, bool close, bool, float) {
    int n = static_cast<int>(nodes.size()) + (close ? 1 : 0);
    if (nodes.empty())
        return;
    std::vector<SplineKeyframe> keys = static_cast<int>(_keys.size()) == n ? _keys : std::vector<SplineKeyframe>(n);
    keys[0] = SplineKeyframe(0, nodes[0]);
    float d = 0;
    for (int i = 1; i <= n - 2; ++i) {
        d += glm::distance(nodes[i], nodes[i - 1]);
        keys[i] = SplineKeyframe(d, nodes[i]);
    }
    if (n >= 2) {
        if (close && n >= 3) {
            d += glm::distance(nodes[0], nodes[n - 2]);
            keys[n - 1] = SplineKeyframe(d, nodes[0]);
        } else {
            int last = static_cast<int>(nodes.size()) - 1;
            d += glm::distance(nodes[last], nodes[last - 1 >= 0 ? last - 1 : 0]);
            keys[n - 1] = SplineKeyframe(d, nodes[last]);
        }
    }
    // The curves must hold the new keys before Smooth, which takes its count from them and the
    // slopes from the curves. Without smoothing the tangents are zero, so a point eases to a halt
    // at each node.
    SetKeys(std::move(keys));
    if (smooth)
        Smooth();
    _splineLength = d;
}

void AnimationSpline::SetKeys(std::vector<SplineKeyframe> keys) {
    _keys = std::move(keys);
    std::vector<Keyframe> x, y, z;
    for (auto& key : _keys) {
        x.push_back({key.time(), key.valueX(), key.inTangent(), key.outTangent()});
        y.push_back({key.time(), key.valueY(), key.inTangent(), key.outTangent()});
        z.push_back({key.time(), key.valueZ(), key.inTangent(), key.outTangent()});
    }
    _curveX.SetKeys(std::move(x));
    _curveY.SetKeys(std::move(y));
    _curveZ.SetKeys(std::move(z));
}

void AnimationSpline::AddKey(const SplineKeyframe& key) {
    _curveX.AddKey({key.time(), key.valueX(), 0, 0});
    _curveY.AddKey({key.time(), key.valueY(), 0, 0});
    _curveZ.AddKey({key.time(), key.valueZ(), 0, 0});
}

void AnimationSpline::RemoveKey(int index) {
    _curveX.RemoveKey(index);
    _curveY.RemoveKey(index);
    _curveZ.RemoveKey(index);
}

void AnimationSpline::SmoothTangents(int index, float weight) {
    _curveX.SmoothTangents(index, weight);
    _curveY.SmoothTangents(index, weight);
    _curveZ.SmoothTangents(index, weight);
}

void AnimationSpline::Smooth() {
    for (int i = 0; i < length(); ++i)
        SmoothTangents(i, 0);
}

void AnimationSpline::SetWrapMode(WrapMode mode) {
    for (auto* curve : {&_curveX, &_curveY, &_curveZ})
        curve->preWrapMode = curve->postWrapMode = mode;
}

Vec3 AnimationSpline::GetTangentsVector(float t, float k) const {
    return (Evaluate(t + k) - Evaluate(t)) / k;
}

Vec3 AnimationSpline::GetTangentsVector(float t, Vec3 p, float k) const {
    if (_splineLength - k > t)
        return (Evaluate(t + k) - p) / k;
    // Close to the end the sample is taken behind t instead of ahead; the negative factor turns
    // the difference forward again.
    return (Evaluate(t - k) - p) * (-1 / k);
}

Vec3 AnimationSpline::GetNormalVector(float t, float k) const {
    return Normalized((Normalized(GetTangentsVector(t + k, k)) - Normalized(GetTangentsVector(t, k))) / k);
}

Vec3 AnimationSpline::GetNormalVector(float t, Vec3 p, float k) const {
    return Normalized((Normalized(GetTangentsVector(t + k, p, k)) - Normalized(GetTangentsVector(t, p, k))) / k);
}

Vec3 AnimationSpline::GetNormalAcceleration(float t, Vec3 p, float k) const {
    return (Normalized(GetTangentsVector(t + k, p, k)) - Normalized(GetTangentsVector(t, p, k))) / k;
}

void AnimationSpline::AnimationSlider(Frame& slider, float speed, float& step, Vec3& velocity, float sliderOrient,
                                      bool orientToCurve, float dt) const {
    Vec3 ahead = Evaluate(step + speed * dt);
    Vec3 here = Evaluate(step);
    // The slider is put where step stood on entry, and step then advances for the next call: speed
    // 4 and dt 0.02 add 0.08.
    slider.position = here;
    step += sliderOrient * speed * dt;
    if (step + speed * dt < _splineLength)
        velocity = (ahead - here) / dt;
    else
        velocity = (here - Evaluate(step - speed * dt)) / dt;
    // A zero velocity has no direction to look along, so the old rotation stays.
    if (orientToCurve && velocity != Vec3(0))
        slider.rotation = LookRotation(Normalized(velocity));
}

} // namespace Cuewright
