/*
 * Converts points between world space and a box's own axes, and uses this to test or force a
 * sphere's fit inside the box one axis at a time.
 */
#include "carrom/ai/Geometry.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Carrom::Geometry {

// The dot products undo GetWordPosition only while the three axes are unit vectors at right
// angles.
glm::vec3 GetLocalPosition(glm::vec3 wordPosition, const Box& shape) {
    glm::vec3 d = wordPosition - shape.position;
    return {glm::dot(d, shape.right), glm::dot(d, shape.up), glm::dot(d, shape.forward)};
}

glm::vec3 GetWordPosition(glm::vec3 localPosition, const Box& shape) {
    return shape.position + shape.right * localPosition.x + shape.up * localPosition.y +
           shape.forward * localPosition.z;
}

bool SphereInCube(glm::vec3 position, float radius, const Box& cube) {
    glm::vec3 local = GetLocalPosition(position, cube);
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(local[axis]) + radius - 0.5f * cube.lossyScale[axis] > 0)
            return false;
    return true;
}

glm::vec3 ClampPositionInCube(glm::vec3 position, float radius, const Box& cube) {
    if (SphereInCube(position, radius, cube))
        return position;
    glm::vec3 local = GetLocalPosition(position, cube);
    for (int axis = 0; axis < 3; ++axis) {
        // In a box 4 wide a radius of 0.5 leaves room 1.5, so 1.8 becomes 1.5; a box 0.8 wide
        // leaves -0.1, and the middle is taken.
        float room = 0.5f * cube.lossyScale[axis] - radius;
        local[axis] = room < 0 ? 0.0f : std::fmax(-room, std::fmin(local[axis], room));
    }
    return GetWordPosition(local, cube);
}

glm::vec3 GetPerpendicularToVector(glm::vec3 vector, glm::vec3 origin) {
    float lengthSquared = glm::dot(vector, vector);
    if (lengthSquared == 0)
        return origin;
    // The division lets vector have any length: (0, 2, 0) with origin (3, 4, 0) gives 8 / 4 = 2
    // and the result (3, 0, 0).
    return origin - vector * (glm::dot(origin, vector) / lengthSquared);
}

} // namespace Vantoro::Carrom::Geometry
