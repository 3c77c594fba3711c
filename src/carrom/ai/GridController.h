#pragma once
// The coin region sorter: the coins of one colour, and the queen, sorted into five regions of the board in order of
// priority. Three y levels and two x levels mark the regions (the sorter's first five marker objects in a scene):
// y0 > y1 > y2, and x3 < x4 bound the middle band.
//
//   0  above y0, outside the middle band
//   1  below y2, outside the middle band
//   2  above y1, outside the middle band, and not in 0
//   3  between y2 and y1, inside the middle band
//   4  every other coin of the colour

#include "carrom/ai/AiBoard.h"

#include <array>
#include <vector>

namespace Vantoro::Carrom::GridController {

struct RegionMarkers {
    float y0 = 0, y1 = 0, y2 = 0;
    float x3 = 0, x4 = 0;
};

using PriorityLists = std::array<std::vector<Puck>, 5>;

// The coin is on the board and of the colour, or the queen.
bool IsMyCoin(const Puck& coin, CarromMenColor myColour);

// The coins in the order of the coins' parent; each list keeps that order.
PriorityLists AddPriorities(const std::vector<Puck>& carromMen, const RegionMarkers& markers, CarromMenColor myColour);

} // namespace Vantoro::Carrom::GridController
