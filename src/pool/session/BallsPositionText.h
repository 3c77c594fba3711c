#pragma once
// The all-balls position text: one group per live ball, "id(x,y,z)", with no separator, for example
// "0(1.5,0.35,-3.25)8(-12,0.35,0)". Numbers are written in the shortest form that reads back as the same float,
// with "." as the point whatever the machine's language, so the reader restores exactly what the writer had.

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Cuewright {

struct BallPlace {
    int id = 0;
    glm::vec3 position{0};
};

std::string WriteBallsPositions(const std::vector<BallPlace>& balls);
// Every complete group, in the order written; a group without its ")" or one that does not parse is left out.
std::vector<BallPlace> ReadBallsPositions(std::string_view text);

} // namespace Cuewright
