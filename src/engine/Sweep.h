#pragma once
// Exact sweeps of a sphere (or a point: radius 0) against a sphere and against a box, in closed form. The 3D
// physics worlds answer their casts with these, so a cast never overshoots, never misses a graze, and finds the
// body it starts in (at distance 0, its normal pointing from the body to the cast's origin).
//
// A sphere swept against a box meets the box grown by the radius: six faces pushed out, twelve edges turned into
// cylinders and eight corners into spheres. The first of those surfaces the path enters is the hit.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace Vantoro::Sweep {

struct Hit {
    float distance = 0;
    glm::vec3 point{0};  // on the target's surface
    glm::vec3 normal{0}; // the target's outward normal there
};

// The smaller root of a·t² + b·t + c = 0 that is not behind the start, or nothing.
inline std::optional<float> FirstRoot(float a, float b, float c) {
    if (a <= 0)
        return std::nullopt;
    float discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return std::nullopt;
    float t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t < 0)
        return std::nullopt;
    return t;
}

// direction must be a unit vector.
inline std::optional<Hit> SphereVsSphere(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                         glm::vec3 centre, float targetRadius) {
    float reach = radius + targetRadius;
    glm::vec3 offset = origin - centre;
    float c = glm::dot(offset, offset) - reach * reach;
    float t;
    if (c <= 0) {
        t = 0;
    } else {
        auto root = FirstRoot(1, 2 * glm::dot(offset, direction), c);
        if (!root || *root > maxDistance)
            return std::nullopt;
        t = *root;
    }
    glm::vec3 at = origin + direction * t;
    glm::vec3 normal = at - centre;
    float length = glm::length(normal);
    normal = length > 0 ? normal / length : -direction;
    return Hit{t, centre + normal * targetRadius, normal};
}

// The plane through point facing along the unit normal; a path that starts within reach of it, or behind it, meets
// it at once.
inline std::optional<Hit> SphereVsPlane(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                        glm::vec3 point, glm::vec3 normal) {
    float height = glm::dot(origin - point, normal);
    if (height <= radius)
        return Hit{0, origin - normal * height, normal};
    float closing = -glm::dot(direction, normal);
    if (closing <= 0)
        return std::nullopt;
    float t = (height - radius) / closing;
    if (t > maxDistance)
        return std::nullopt;
    return Hit{t, origin + direction * t - normal * radius, normal};
}

// The box is centred at centre, turned by rotation, with half edge lengths half.
inline std::optional<Hit> SphereVsBox(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                      glm::vec3 centre, glm::quat rotation, glm::vec3 half) {
    glm::quat inverse = glm::inverse(rotation);
    glm::vec3 o = inverse * (origin - centre);
    glm::vec3 d = inverse * direction;

    auto finish = [&](float t) -> Hit {
        glm::vec3 at = o + d * t;
        glm::vec3 closest = glm::clamp(at, -half, half);
        glm::vec3 normal = at - closest;
        float length = glm::length(normal);
        if (length > 1e-7f) {
            normal /= length;
        } else {
            // The centre is inside the box: leave by the nearest face.
            glm::vec3 depth = half - glm::abs(at);
            int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : (depth.y <= depth.z ? 1 : 2);
            normal = glm::vec3(0);
            normal[axis] = at[axis] >= 0 ? 1.0f : -1.0f;
            closest[axis] = half[axis] * normal[axis];
        }
        return Hit{t, centre + rotation * closest, rotation * normal};
    };

    glm::vec3 outside = o - glm::clamp(o, -half, half);
    if (glm::dot(outside, outside) <= radius * radius)
        return finish(0);

    float best = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0)
            continue;
        float side = d[k] < 0 ? 1.0f : -1.0f; // the face the path comes towards
        float plane = side * (half[k] + radius);
        if (side * o[k] < half[k] + radius)
            continue;
        float t = (plane - o[k]) / d[k];
        if (t < 0 || t >= best)
            continue;
        glm::vec3 at = o + d * t;
        int i = (k + 1) % 3, j = (k + 2) % 3;
        if (std::abs(at[i]) <= half[i] && std::abs(at[j]) <= half[j])
            best = t;
    }
    if (radius > 0) {
        for (int k = 0; k < 3; ++k) {
            int i = (k + 1) % 3, j = (k + 2) % 3;
            for (float si : {-1.0f, 1.0f})
                for (float sj : {-1.0f, 1.0f}) {
                    float pi = o[i] - si * half[i], pj = o[j] - sj * half[j];
                    auto t = FirstRoot(d[i] * d[i] + d[j] * d[j], 2 * (pi * d[i] + pj * d[j]),
                                       pi * pi + pj * pj - radius * radius);
                    if (t && *t < best && std::abs(o[k] + d[k] * *t) <= half[k])
                        best = *t;
                }
        }
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    glm::vec3 offset = o - glm::vec3(sx, sy, sz) * half;
                    auto t = FirstRoot(1, 2 * glm::dot(offset, d), glm::dot(offset, offset) - radius * radius);
                    if (t && *t < best)
                        best = *t;
                }
    }
    if (!(best <= maxDistance))
        return std::nullopt;
    return finish(best);
}

} // namespace Vantoro::Sweep
