/*
 * Stateless helpers that work on whichever piece, shadow or part the caller passes in.
 */
#include "carrom/Pieces.h"

#include "core/Constants.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vantoro::Carrom {

void Show(const Weak<Object>& part, bool shown) {
    if (auto* o = part.Get())
        o->SetActive(shown);
}

void LeanShadow(Object& shadow, Vec3 piece, Vec3 centre, Vec2 offset, float maxDistance, float lean) {
    Vec2 out(piece.x - centre.x, piece.y - centre.y);
    float distance = glm::length(out);
    float k = std::clamp(distance / maxDistance, 0.0f, 1.0f);
    // A piece exactly at the centre has no direction to lean in, and the test avoids dividing by
    // zero. With maxDistance 4 and lean 0.2, a piece 2 units out leans 0.1.
    Vec2 leaning = distance > 0 ? out / distance * k * lean : Vec2(0);
    shadow.SetPosition({piece.x + offset.x + leaning.x, piece.y + offset.y + leaning.y, shadow.Position().z});
}

float ContactVolume(const Object& piece, float speed) {
    float fastest = piece.CompareTag(Constants::STRIKER_TAG) ? Constants::MAX_STRIKER_VELOCITY_MAGNITUDE
                                                             : Constants::MAX_CARROM_MEN_VELOCITY_MAGNITUDE;
    // Half the fastest speed gives 0.25.
    return (speed / fastest) * (speed / fastest);
}

} // namespace Vantoro::Carrom
