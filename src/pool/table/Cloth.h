#pragma once
// A ball on the cloth, between contacts: the cloth's grip at the point where the ball touches it turns a sliding
// ball into a rolling one, a rolling ball slows at a steady rate, and spin about the vertical wears off. The
// physics world carries the balls and their contacts; it is told nothing of the cloth's friction, so this alone
// decides how a ball rolls.

#include <glm/vec3.hpp>

#include <vector>

namespace Cuewright {

struct Cloth {
    // Linear slowing of a ball sliding over the cloth, units/s² (sliding friction times gravity).
    float slidingDeceleration = 0;
    // Linear slowing of a rolling ball, units/s² (rolling resistance times gravity).
    float rollingDeceleration = 0;
    // Slowing of the spin about the vertical, radians/s².
    float spinDeceleration = 0;
};

// One step of dt seconds for a ball of the given radius resting on the cloth (the plane y = 0 below it): its
// velocity v and angular velocity w are changed in place. The vertical speed is left to the physics.
void RollOnCloth(const Cloth& cloth, float radius, float dt, glm::vec3& v, glm::vec3& w);

// Where a ball that leaves from on the cloth with v and w goes, stepped as RollOnCloth steps it: the points it
// passes every step, from its start, until it has run length or stopped. v and w are left as they are at the end.
std::vector<glm::vec3> ClothPath(const Cloth& cloth, float radius, float dt, glm::vec3 from, glm::vec3& v, glm::vec3& w,
                                 float length);

} // namespace Cuewright
