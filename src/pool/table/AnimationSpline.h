#pragma once
// A pocket's rail: a path through marker points, as three curves (x, y, z) over one parameter, the distance along
// the path. Evaluating at a distance gives the point about that far down the rail, which is how a potted ball
// rolls under the table and stops behind the ones already there.

#include "pool/table/AnimationCurve.h"
#include "pool/table/VectorOperator.h"

#include <vector>

namespace Cuewright {

class SplineKeyframe {
public:
    SplineKeyframe() = default;
    SplineKeyframe(float time, float x, float y, float z) : SplineKeyframe(time, x, y, z, 0, 0) {}
    SplineKeyframe(float time, float x, float y, float z, float inTangent, float outTangent)
        : _time(time), _valueX(x), _valueY(y), _valueZ(z), _valueVector(x, y, z), _inTangent(inTangent),
          _outTangent(outTangent) {}
    SplineKeyframe(float time, Vec3 value) : SplineKeyframe(time, value.x, value.y, value.z) {}
    SplineKeyframe(float time, Vec3 value, float inTangent, float outTangent)
        : SplineKeyframe(time, value.x, value.y, value.z, inTangent, outTangent) {}

    float time() const { return _time; }
    void time(float value) { _time = value; }
    float valueX() const { return _valueX; }
    void valueX(float value) { _valueX = value; }
    float valueY() const { return _valueY; }
    void valueY(float value) { _valueY = value; }
    float valueZ() const { return _valueZ; }
    void valueZ(float value) { _valueZ = value; }
    Vec3 valueVector() const { return _valueVector; }
    void valueVector(Vec3 value) { _valueVector = value; }
    float inTangent() const { return _inTangent; }
    void inTangent(float value) { _inTangent = value; }
    float outTangent() const { return _outTangent; }
    void outTangent(float value) { _outTangent = value; }
    int tangentMode() const { return _tangentMode; }
    void tangentMode(int value) { _tangentMode = value; }

private:
    float _time = 0;
    float _valueX = 0, _valueY = 0, _valueZ = 0;
    Vec3 _valueVector{0};
    float _inTangent = 0, _outTangent = 0;
    int _tangentMode = 0;
};

class AnimationSpline {
public:
    explicit AnimationSpline(WrapMode wrapMode);
    AnimationSpline(WrapMode wrapMode, std::vector<SplineKeyframe> keys);

    // Keys from the points in order, the parameter being the distance along them. drawLine and drawDistance are
    // accepted for the table's tools and change nothing.
    void CreateSpline(const std::vector<Vec3>& nodes, bool smooth, bool close, bool drawLine, float drawDistance);
    void SetKeys(std::vector<SplineKeyframe> keys);
    const std::vector<SplineKeyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    void AddKey(const SplineKeyframe& key);
    void AddKey(float time, float x, float y, float z) { AddKey(SplineKeyframe(time, x, y, z)); }
    void AddKey(float time, Vec3 value) { AddKey(SplineKeyframe(time, value)); }
    void RemoveKey(int index);
    void SmoothTangents(int index, float weight);
    void Smooth();
    void SetWrapMode(WrapMode mode);

    Vec3 Evaluate(float t) const { return {_curveX.Evaluate(t), _curveY.Evaluate(t), _curveZ.Evaluate(t)}; }
    float EvaluateX(float t) const { return _curveX.Evaluate(t); }
    float EvaluateY(float t) const { return _curveY.Evaluate(t); }
    float EvaluateZ(float t) const { return _curveZ.Evaluate(t); }
    const AnimationCurve& curveX() const { return _curveX; }
    const AnimationCurve& curveY() const { return _curveY; }
    const AnimationCurve& curveZ() const { return _curveZ; }
    float splineLength() const { return _splineLength; }
    float parabolaDistance() const { return _parabolaDistance; }

    Vec3 GetTangentsVector(float t, float k) const;
    Vec3 GetTangentsVector(float t, Vec3 p, float k) const;
    Vec3 GetNormalVector(float t, float k) const;
    Vec3 GetNormalVector(float t, Vec3 p, float k) const;
    Vec3 GetNormalAcceleration(float t, Vec3 p, float k) const;

    // Moves slider one step of dt down the rail from step, and gives the velocity of that move.
    void AnimationSlider(Frame& slider, float speed, float& step, Vec3& velocity, float sliderOrient,
                         bool orientToCurve, float dt) const;

private:
    AnimationCurve _curveX, _curveY, _curveZ;
    float _splineLength = 0;
    float _parabolaDistance = 0;
    std::vector<SplineKeyframe> _keys;
};

} // namespace Cuewright
