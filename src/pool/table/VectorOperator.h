#pragma once
// The pool table's vector and contact formulas. Everything is a function of its arguments; the two contact
// formulas cast one sphere through the physics world and nothing else. Table units: the cloth is the XZ plane, y is
// up, and right, up and forward are x, y and z.
//
// A box ("cube") is a frame: its position is the box's centre, its axes the box's axes, and its scale the box's
// full edge lengths. sphereInCube reads the world scale, MoveBallInQuad and KeepInCube the frame's own scale; under
// an unscaled parent the two are the same.

#include "engine/Physics3D.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace Cuewright {

using Vec3 = glm::vec3;
using Quat = glm::quat;

// A placed frame: what the formulas read of a scene transform.
struct Frame {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 lossyScale{1};
    Vec3 localScale{1};

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// The bodies of balls carry this tag plus their number, so a cast knows a ball from a cushion.
constexpr std::uint64_t BALL_TAG = std::uint64_t{1} << 32;
inline bool IsBallTag(std::uint64_t tag) {
    return tag >= BALL_TAG && tag < BALL_TAG + 16;
}
inline int BallIdOfTag(std::uint64_t tag) {
    return static_cast<int>(tag - BALL_TAG);
}

// n·(v·n)/(n·n); zero for a vanishing n.
inline Vec3 Project(Vec3 v, Vec3 n) {
    float nn = glm::dot(n, n);
    return nn < std::numeric_limits<float>::denorm_min() ? Vec3(0) : n * (glm::dot(v, n) / nn);
}

// v/|v|; zero for a vector of length at most 0.00001.
inline Vec3 Normalized(Vec3 v) {
    float length = glm::length(v);
    return length > 0.00001f ? v / length : Vec3(0);
}

// v, shortened to at most the given length.
inline Vec3 ClampLength(Vec3 v, float most) {
    float length = glm::length(v);
    return length > most && length > 0 ? v * (most / length) : v;
}

// The rotation whose forward axis is forward and whose up axis leans towards up.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

class VectorOperator {
public:
    static Vec3 getPerpendicularToVector(Vec3 direction, Vec3 origin);
    static Vec3 getPerpendicularXZ(Vec3 normal);
    static Vec3 getProjectXZ(Vec3 currentVector, bool saveLength);

    // The moving ball's velocity after the first contact on its path; the struck ball's (if it is one) goes to
    // hitBallVelocity, and what was met to hitCollider.
    static Vec3 getBallVelocity(const Vantoro::PhysicsWorld3D& world, float radius, Vec3 currentVelocity,
                                Vec3 currentPosition, std::uint32_t hitCheckMask, float maxDistance,
                                Vec3& hitBallVelocity, std::optional<Vantoro::CastHit>& hitCollider,
                                float rotationDisplacementX);
    // A ball's velocity after the cushion ahead of it, turned by its spin about the vertical.
    static Vec3 getBallWallVelocity(const Vantoro::PhysicsWorld3D& world, float radius, Vec3 currentVelocity,
                                    Vec3 currentPosition, std::uint32_t hitCheckMask, float maxDistance,
                                    Vec3 angularVelocityY);
    // The tangential part of a velocity against a surface normal.
    static Vec3 getBallVelocity(Vec3 currentVelocity, Vec3 hitNormal);

    static bool sphereInCube(Vec3 point, float radius, const Frame& cube);
    static Vec3 getLocalPosition(const Frame& parent, Vec3 wordPosition);
    static Vec3 getWordPosition(const Frame& parent, Vec3 localPosition);
    static void MoveBallInQuad(const Frame& cube, float radius, Vec3 hitPoint, Vec3& position);
    static void KeepInCube(const Frame& cube, float radius, Frame& sphere);
    static void keepToFace(Frame& objectTokeep, Frame& keeper, Vec3& normal, Vec3& point, Vec3 wallNormal,
                           Vec3 wallPoint, Vec3 wordUp);
    static bool cubeInCube(const Frame& cube1, const Frame& cube2);

    static Vec3 getRayNormal(const Ray& ray, Vec3 point);
    static float getRayDistance(const Ray& ray, Vec3 point);
    static Vec3 getRayPoint(const Ray& ray, Vec3 point);
    static float localCylindricalAngle(const Frame& Parent, Vec3 Child);
    static Vec3 localCylindricalPosition(const Frame& Parent, Vec3 Child);
    static bool pointInAngle(Vec3 point, const Frame& cylindr, float min_angle, float max_angle);
    static bool sphereInCylindr(Vec3 point, float radius, const Frame& cylindr, float min_angle, float max_angle);
};

} // namespace Cuewright
