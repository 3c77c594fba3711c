#pragma once
// A scene object's transform seen as an oriented box: its position, its three unit axes and its lossy scale (the
// product of the scales down the hierarchy), which is the box's size. The match's rest test asks whether each
// coin's disc lies wholly on the cloth with SphereInCube.
//
// Local coordinates are measured along the box's axes in world units: the scale is not divided out, so a point on
// a face lies half the box's size from its centre.

#include <glm/vec3.hpp>

namespace Vantoro::Carrom {

struct Box {
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 lossyScale{1.0f};
};

namespace Geometry {

glm::vec3 GetLocalPosition(glm::vec3 wordPosition, const Box& shape);
glm::vec3 GetWordPosition(glm::vec3 localPosition, const Box& shape);

// The sphere lies wholly inside the box; touching a face from inside counts.
bool SphereInCube(glm::vec3 position, float radius, const Box& cube);

// The position itself when the sphere fits; otherwise the nearest position, axis by axis, at which it just fits.
// On an axis where the box is narrower than the sphere, the sphere is put at the box's middle.
glm::vec3 ClampPositionInCube(glm::vec3 position, float radius, const Box& cube);

// The part of origin at right angles to vector; origin itself when vector is zero.
glm::vec3 GetPerpendicularToVector(glm::vec3 vector, glm::vec3 origin);

} // namespace Geometry

} // namespace Vantoro::Carrom
