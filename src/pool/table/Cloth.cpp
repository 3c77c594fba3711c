#include "pool/table/Cloth.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cuewright {

void RollOnCloth(const Cloth& cloth, float radius, float dt, glm::vec3& v, glm::vec3& w) {
    if (!(radius > 0) || !(dt > 0))
        return;
    float time = dt;
    // Where the ball touches the cloth, r = (0, -radius, 0), the point moves at v + w × r.
    glm::vec3 slip(v.x + radius * w.z, 0, v.z - radius * w.x);
    float slipping = glm::length(slip);
    if (slipping > 0 && cloth.slidingDeceleration > 0) {
        // Friction acts against the slip: it slows the centre by a and turns the ball by 5a/2r (a solid sphere's
        // inertia), which closes the slip at 7a/2. A step that would close it past zero ends the slide there.
        float closing = 3.5f * cloth.slidingDeceleration;
        float share = std::min(time, slipping / closing);
        glm::vec3 direction = slip / slipping;
        float a = cloth.slidingDeceleration * share;
        v.x -= a * direction.x;
        v.z -= a * direction.z;
        float turn = 2.5f * a / radius;
        w.x += turn * direction.z;
        w.z -= turn * direction.x;
        time -= share;
    }
    if (time > 0) {
        // Rolling: the centre slows steadily and the spin keeps to it.
        glm::vec3 flat(v.x, 0, v.z);
        float speed = glm::length(flat);
        float left = std::max(0.0f, speed - cloth.rollingDeceleration * time);
        if (speed > 0)
            flat *= left / speed;
        v.x = flat.x;
        v.z = flat.z;
        w.x = v.z / radius;
        w.z = -v.x / radius;
    }
    float spin = std::abs(w.y);
    if (spin > 0)
        w.y *= std::max(0.0f, spin - cloth.spinDeceleration * dt) / spin;
}

std::vector<glm::vec3> ClothPath(const Cloth& cloth, float radius, float dt, glm::vec3 from, glm::vec3& v, glm::vec3& w,
                                 float length) {
    std::vector<glm::vec3> points{from};
    float run = 0;
    // A ball rolls to rest within a few seconds: the bound only stops a path that never ends.
    for (int step = 0; step < 2000 && run < length; ++step) {
        // The physics moves the ball with the velocity it has, and the cloth changes it after.
        glm::vec3 flat(v.x, 0, v.z);
        float move = glm::length(flat) * dt;
        if (!(move > 1e-5f))
            break;
        move = std::min(move, length - run);
        from += flat / glm::length(flat) * move;
        run += move;
        points.push_back(from);
        RollOnCloth(cloth, radius, dt, v, w);
    }
    return points;
}

} // namespace Cuewright
