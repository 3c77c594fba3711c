/*
 * Sorts the coins by running one pass over them for each region, with the catch-all list filled
 * first and then thinned as the other regions claim their coins.
 */
#include "carrom/ai/GridController.h"

#include <algorithm>

namespace Vantoro::Carrom::GridController {

bool IsMyCoin(const Puck& coin, CarromMenColor myColour) {
    return !coin.pocketed && (coin.colorType == myColour || coin.colorType == CarromMenColor::RED);
}

PriorityLists AddPriorities(const std::vector<Puck>& carromMen, const RegionMarkers& m, CarromMenColor myColour) {
    PriorityLists lists;
    auto holds = [](const std::vector<Puck>& list, const Puck& coin) {
        return std::ranges::any_of(list, [&](const Puck& other) { return other.id == coin.id; });
    };
    // Each region takes its coins out of the last list, which starts with all of them.
    auto fill = [&](int index, auto&& inRegion) {
        for (auto& coin : carromMen) {
            if (!IsMyCoin(coin, myColour) || !inRegion(coin))
                continue;
            lists[index].push_back(coin);
            if (index != 4)
                std::erase_if(lists[4], [&](const Puck& other) { return other.id == coin.id; });
        }
    };
    // Both x tests are strict, so a coin exactly on x3 or x4 passes neither and stays in list 4.
    auto sides = [&](const Puck& coin) { return coin.position.x > m.x4 || coin.position.x < m.x3; };
    auto middle = [&](const Puck& coin) { return coin.position.x > m.x3 && coin.position.x < m.x4; };

    // This pass must come first: run later, it would put the claimed coins back into list 4.
    fill(4, [](const Puck&) { return true; });
    fill(0, [&](const Puck& coin) { return coin.position.y > m.y0 && sides(coin); });
    fill(1, [&](const Puck& coin) { return coin.position.y < m.y2 && sides(coin); });
    // As y0 lies above y1, the coins of list 0 would pass here too, so list 0 must already be
    // filled.
    fill(2, [&](const Puck& coin) { return coin.position.y > m.y1 && sides(coin) && !holds(lists[0], coin); });
    fill(3, [&](const Puck& coin) { return coin.position.y > m.y2 && coin.position.y < m.y1 && middle(coin); });
    return lists;
}

} // namespace Vantoro::Carrom::GridController
