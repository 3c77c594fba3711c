/*
 * Holds the vector geometry for predicting shots and keeping objects within bounds. The velocity
 * functions cast a sphere along the path and work out the motion after the first hit. The box, ray
 * and cylinder helpers mostly build on getLocalPosition and Project, measuring along a frame's
 * axes in world units. No state is kept between calls; results come back as return values or
 * through reference parameters.
 */
#include "pool/table/VectorOperator.h"

#include "core/Constants.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Cuewright {

using Vantoro::CastHit;
using Vantoro::PhysicsWorld3D;

// Builds a rotation whose third axis is forward and whose second lies as near to up as it can. A
// zero forward gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = Normalized(forward);
    if (f == Vec3(0))
        return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so another axis stands in: world
    // y, or world x if forward is itself nearly vertical. Forward and up both (0, 1, 0) give r =
    // (0, 0, 1).
    if (glm::dot(r, r) < 1e-12f)
        r = glm::cross(std::abs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 axes(r, u, f);
    return glm::normalize(glm::quat_cast(axes));
}

Vec3 VectorOperator::getPerpendicularToVector(Vec3 direction, Vec3 origin) {
    return origin - Project(origin, direction);
}

Vec3 VectorOperator::getPerpendicularXZ(Vec3 normal) {
    return {-normal.z, 0, normal.x};
}

// With saveLength the flattened vector is stretched back to its full length: (3, 4, 0) becomes (5,
// 0, 0) instead of (3, 0, 0).
Vec3 VectorOperator::getProjectXZ(Vec3 currentVector, bool saveLength) {
    Vec3 flat(currentVector.x, 0, currentVector.z);
    return saveLength ? Normalized(flat) * glm::length(currentVector) : flat;
}

// Predicts the velocity after the first hit. On a miss it returns zero, empties hitCollider and
// leaves hitBallVelocity as it was, so callers must look at hitCollider first. The cast starts one
// radius back, so it reaches only maxDistance minus radius ahead of the ball.
Vec3 VectorOperator::getBallVelocity(const PhysicsWorld3D& world, float radius, Vec3 currentVelocity,
                                     Vec3 currentPosition, std::uint32_t hitCheckMask, float maxDistance,
                                     Vec3& hitBallVelocity, std::optional<CastHit>& hitCollider,
                                     float rotationDisplacementX) {
    Vec3 v = currentVelocity;
    Vec3 direction = Normalized(v);
    hitCollider.reset();
    // From one radius behind, so that a ball already touching is found.
    auto hit = world.SphereCast(currentPosition - direction * radius, radius, direction, maxDistance, hitCheckMask);
    if (!hit)
        return Vec3(0);
    hitCollider = hit;
    Vec3 n = hit->normal;
    Vec3 result;
    if (IsBallTag(hit->tag)) {
        // The moving ball keeps the part of its velocity across the normal and the struck ball
        // takes the rest along -n. With v = (1, 0, 1) and n = (0, 0, -1), they leave with (1, 0,
        // 0) and (0, 0, 1).
        result = Project(v, v - Project(v, n));
        hitBallVelocity = getProjectXZ(-n * glm::length(result - v), true);
    } else {
        Vec3 reflected = v - 2.0f * Project(v, -n);
        hitBallVelocity = Vec3(0);
        Vec3 t0(-n.z, 0, n.x);
        float c = glm::dot(t0, direction);
        // t points along the cushion in the direction of travel, whichever way t0 happened to
        // face.
        Vec3 t = c >= 0 ? t0 : -t0;
        float s = rotationDisplacementX;
        // The sign of k * s bends the path toward t0 for positive s and away from it for negative
        // s. Spin that helps the travel counts 0.35, spin against it counts in full: s = 0.5 gives
        // 0.175 when c >= 0 and -0.5 when c < 0. Only the direction changes, as the reflected
        // speed is multiplied back in.
        float k = s < 0 ? (c >= 0 ? 1.0f : -0.35f) : (c >= 0 ? 0.35f : -1.0f);
        Vec3 r = Normalized(reflected);
        result = glm::length(reflected) * Normalized(r + (k * s) * (Normalized(t) - r));
    }
    // Flattening with the length kept stops a tilted cushion normal from sending the ball up or
    // down, at no loss of speed.
    if (world.LayerName(hit->layer) == Vantoro::Constants::WALL_LAYER)
        result = getProjectXZ(result, true);
    return result;
}

// Reflects the velocity off whatever the cast meets, treating it as a cushion, and returns zero on
// a miss. Unlike getBallVelocity, it casts from the ball's own position.
Vec3 VectorOperator::getBallWallVelocity(const PhysicsWorld3D& world, float radius, Vec3 currentVelocity,
                                         Vec3 currentPosition, std::uint32_t hitCheckMask, float maxDistance,
                                         Vec3 angularVelocityY) {
    Vec3 v = currentVelocity;
    auto hit = world.SphereCast(currentPosition, radius, Normalized(v), maxDistance, hitCheckMask);
    if (!hit)
        return Vec3(0);
    Vec3 n = hit->normal;
    Vec3 p = Project(v, -n);
    Vec3 reflected = getProjectXZ(v - 2.0f * p, true);
    Vec3 result = reflected;
    Vec3 w = angularVelocityY;
    if (glm::length(w) != 0) {
        // c runs along the cushion, its side set by the spin's sense. Its weight grows with both
        // the speed into the cushion and the spin: 10 and 20 give 0.009 * 10 * 20 = 1.8, added to
        // the unscaled reflected velocity before its length is restored.
        Vec3 c = -glm::cross(Normalized(w), Vec3(-n.x, 0, -n.z));
        result =
            glm::length(reflected) * Normalized(reflected + (0.009f * glm::length(p) * glm::length(w)) * Normalized(c));
    }
    return result;
}

Vec3 VectorOperator::getBallVelocity(Vec3 currentVelocity, Vec3 hitNormal) {
    return Project(currentVelocity, currentVelocity - Project(currentVelocity, hitNormal));
}

// The whole sphere must fit, touching faces included: with a side of 10 and radius 0.35 the centre
// may lie up to 4.65 from the middle.
bool VectorOperator::sphereInCube(Vec3 point, float radius, const Frame& cube) {
    Vec3 l = getLocalPosition(cube, point);
    Vec3 s = cube.lossyScale;
    return std::abs(l.x) + radius <= 0.5f * s.x && std::abs(l.y) + radius <= 0.5f * s.y &&
           std::abs(l.z) + radius <= 0.5f * s.z;
}

// Offsets are measured along the parent's axes without dividing by its scale, so they can be
// compared with radii directly. getWordPosition reverses this.
Vec3 VectorOperator::getLocalPosition(const Frame& parent, Vec3 wordPosition) {
    Vec3 d = wordPosition - parent.position;
    return {glm::dot(d, parent.Right()), glm::dot(d, parent.Up()), glm::dot(d, parent.Forward())};
}

Vec3 VectorOperator::getWordPosition(const Frame& parent, Vec3 localPosition) {
    return parent.position + parent.Right() * localPosition.x + parent.Up() * localPosition.y +
           parent.Forward() * localPosition.z;
}

void VectorOperator::MoveBallInQuad(const Frame& cube, float radius, Vec3 hitPoint, Vec3& position) {
    if (sphereInCube(hitPoint, radius, cube)) {
        position = hitPoint;
        return;
    }
    Vec3 s = cube.localScale;
    Vec3 l = getLocalPosition(cube, hitPoint);
    if (std::abs(l.x) > 0.5f * s.x - radius) {
        if (std::abs(l.z) > 0.5f * s.z - radius)
            return; // beyond a corner: wait for the pointer to come back
        // The centre stops one radius short of the face: for a width of 10, radius 0.35 and l.x =
        // 6, e is 4.65. The other coordinate is taken straight from the world hit point, which
        // relies on the cube's axes lying along world x and z. The height of position is not
        // changed here.
        float e = l.x > 0 ? 0.5f * s.x - radius : radius - 0.5f * s.x;
        position.x = getWordPosition(cube, {e, 0, 0}).x;
        position.z = hitPoint.z;
    } else {
        position.x = hitPoint.x;
        float e = l.z > 0 ? 0.5f * s.z - radius : radius - 0.5f * s.z;
        position.z = getWordPosition(cube, {0, 0, e}).z;
    }
}

void VectorOperator::KeepInCube(const Frame& cube, float radius, Frame& sphere) {
    if (sphereInCube(sphere.position, radius, cube))
        return;
    Vec3 s = cube.localScale;
    Vec3 l = getLocalPosition(cube, sphere.position);
    // How far the sphere reaches past the face it presses on along one axis, signed; 0 when it is inside.
    auto past = [radius](float along, float size) {
        // For size 10 and radius 0.35, along = 5 gives 0.35 and along = -5 gives -0.35;
        // subtracting that along the axis brings the sphere back to the face. Only the right and
        // forward axes are corrected, never the height.
        float far = along + radius - 0.5f * size;
        return far > 0 ? far : std::min(along - radius + 0.5f * size, 0.0f);
    };
    if (float e = past(l.x, s.x); e != 0)
        sphere.position -= cube.Right() * e;
    if (float e = past(l.z, s.z); e != 0)
        sphere.position -= cube.Forward() * e;
}

void VectorOperator::keepToFace(Frame& objectTokeep, Frame& keeper, Vec3& normal, Vec3& point, Vec3 wallNormal,
                                Vec3 wallPoint, Vec3 wordUp) {
    keeper.position = point;
    keeper.rotation = LookRotation(normal, wordUp);
    // The object rides on the keeper: its pose relative to the keeper stays as it is.
    Quat inverse = glm::inverse(keeper.rotation);
    // The relative pose has to be taken while the keeper still sits on the object's face; the same
    // pose is then applied from the wall.
    Vec3 offset = inverse * (objectTokeep.position - keeper.position);
    Quat turn = inverse * objectTokeep.rotation;
    keeper.position = wallPoint;
    keeper.rotation = LookRotation(-wallNormal, wordUp);
    objectTokeep.position = keeper.position + keeper.rotation * offset;
    objectTokeep.rotation = keeper.rotation * turn;
    // point and normal are updated to describe the face where it now lies, pressed against the
    // wall, so the next call can start from them.
    point = wallPoint;
    normal = -wallNormal;
}

bool VectorOperator::cubeInCube(const Frame& cube1, const Frame& cube2) {
    auto halfDiagonal = [](const Frame& c) {
        Vec3 s = c.lossyScale;
        return 0.5f * (s.x * c.Right() + s.y * c.Up() + s.z * c.Forward());
    };
    // Boxes whose centres are further apart than their two half diagonals cannot meet, which
    // spares the corner tests. For two unit cubes that limit is about 1.73.
    if (glm::length(cube1.position - cube2.position) >
        glm::length(halfDiagonal(cube1)) + glm::length(halfDiagonal(cube2)))
        return false;
    auto cornerInside = [](const Frame& a, const Frame& b) {
        Vec3 s = a.lossyScale;
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    Vec3 corner = a.position + x * s.x * a.Right() + y * s.y * a.Up() + z * s.z * a.Forward();
                    if (sphereInCube(corner, 0, b))
                        return true;
                }
        return false;
    };
    // Both directions are needed: a small box wholly inside a large one has its corners in the
    // large one, but not the reverse.
    return cornerInside(cube1, cube2) || cornerInside(cube2, cube1);
}

// Gives the offset from the nearest point on the ray's line to the point. The line counts in both
// directions, so a point behind the origin is also measured at right angles.
Vec3 VectorOperator::getRayNormal(const Ray& ray, Vec3 point) {
    Vec3 w = point - ray.origin;
    return w - Project(w, ray.direction);
}

float VectorOperator::getRayDistance(const Ray& ray, Vec3 point) {
    return glm::length(getRayNormal(ray, point));
}

Vec3 VectorOperator::getRayPoint(const Ray& ray, Vec3 point) {
    return ray.origin + Project(point - ray.origin, ray.direction);
}

// Angle in degrees from Forward, from -180 to 180, negative when the child lies on the side away
// from Up. A child straight along -Up gives -90.
float VectorOperator::localCylindricalAngle(const Frame& Parent, Vec3 Child) {
    Vec3 u = Normalized(Child - Parent.position);
    float angle = std::acos(glm::dot(u, Parent.Forward())) * 57.29578f;
    return glm::dot(u, Parent.Up()) < 0 ? -angle : angle;
}

// Packs three different measures into one vector: x is the distance in the right-forward plane, y
// the angle in degrees, z the offset along Up.
Vec3 VectorOperator::localCylindricalPosition(const Frame& Parent, Vec3 Child) {
    Vec3 d = Child - Parent.position;
    float x = glm::dot(d, Parent.Right()), z = glm::dot(d, Parent.Forward());
    return {std::sqrt(x * x + z * z), localCylindricalAngle(Parent, Child), glm::dot(d, Parent.Up())};
}

bool VectorOperator::pointInAngle(Vec3 point, const Frame& cylindr, float min_angle, float max_angle) {
    float angle = localCylindricalAngle(cylindr, point);
    return min_angle <= angle && angle <= max_angle;
}

bool VectorOperator::sphereInCylindr(Vec3 point, float radius, const Frame& cylindr, float min_angle, float max_angle) {
    Vec3 c = localCylindricalPosition(cylindr, point);
    Vec3 s = cylindr.lossyScale;
    // Overlap is enough here, unlike sphereInCube, because the radius is subtracted. The scale's x
    // is a diameter but its y a half height, as for a cylinder two units tall at scale one. The
    // angle limits apply to the centre alone, and a range running across 180 degrees cannot be
    // given as one pair.
    return std::abs(c.x) - radius <= 0.5f * s.x && min_angle <= c.y && c.y <= max_angle &&
           std::abs(c.z) - radius <= s.y;
}

} // namespace Cuewright
