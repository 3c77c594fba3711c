/*
 * Builds the computer's plan for one turn and holds small conversions for carrying it out.
 * PlanTurn finds the coins with a pocket in sight, searches bank shots among those only, then
 * rates the same coins for a direct shot and settles which of the two to play. ShotInput later
 * hands the chosen one to the aim, and PlayDirect puts a plan on its direct target.
 */
#include "carrom/ai/ComputerTurn.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vantoro::Carrom::Ai {

std::vector<Puck> GetMyPucks(const std::vector<Puck>& totalPucks, CarromMenColor aiColor, bool followColorRule) {
    std::vector<Puck> mine;
    std::ranges::copy_if(totalPucks, std::back_inserter(mine), [&](const Puck& coin) {
        return !coin.isDisabled && (!followColorRule || coin.IsQueen() || coin.colorType == aiColor);
    });
    return mine;
}

// chosenBackShot can be set while the direct target is played, so choosingBackShot decides between
// them.
std::optional<ShootDirectionData> ComputerTurnPlan::ShotInput() const {
    if (IsAnyBackShotAvailable() && choosingBackShot)
        return ShootDirectionFor(*chosenBackShot);
    if (puckToPocket)
        return ShootDirectionFor(*puckToPocket);
    return std::nullopt;
}

ComputerTurnPlan PlanTurn(const AiBoard& board, const std::vector<BackShotChecker>& backShotTesters,
                          Generator& chance) {
    ComputerTurnPlan plan;
    auto inSight = GetMyPucksWithPlainSightPocket(board, board.myPucks);

    std::vector<Puck> sightCoins;
    for (auto& c : inSight)
        sightCoins.push_back(c.carromMen);
    auto backShots = GetBackShotPocketData(board, GetBackShotList(backShotTesters, board.queries, sightCoins));
    board.queries.Note("AI: pucksWithPocket : {0}", inSight.size());
    if (backShots.size() == 1)
        plan.chosenBackShot = backShots.front();
    else if (!backShots.empty())
        plan.chosenBackShot = backShots[chance.Range(0, static_cast<int>(backShots.size()))];

    auto withHitData = GetHitDatas(board, inSight);
    board.queries.Note("AI: pucksWithHitData : {0}", withHitData.size());
    plan.puckToPocket = GetPuckToPot(board, withHitData, chance);
    // Without a target the plan gives no shot, even if a bank shot was drawn, because
    // choosingBackShot is still false.
    if (!plan.puckToPocket)
        return plan;
    board.queries.Note("AI: target colour : {0}", plan.puckToPocket->carromMen.colorType);

    // A clear straight shot pots far more often than a bank shot, and the queen is always played for.
    bool straight = plan.puckToPocket->hitType == HitType::WALKER;
    if (plan.IsAnyBackShotAvailable() && !straight && !plan.puckToPocket->carromMen.IsQueen()) {
        plan.choosingBackShot = true;
        // No overlap test here, since FindBackShot has already passed this spot through FreeSpot.
        plan.destination = plan.chosenBackShot->strikerPosition;
    } else {
        PlayDirect(plan, board);
    }
    return plan;
}

void PlayDirect(ComputerTurnPlan& plan, const AiBoard& board) {
    plan.choosingBackShot = false;
    // Cleared first, so that a bank shot's spot does not remain when the target's own spot is
    // taken.
    plan.destination.reset();
    if (plan.puckToPocket && !board.queries.isPointOverlapping(plan.puckToPocket->shootPoint))
        plan.destination = plan.puckToPocket->shootPoint;
}

// Pieces are compared index by index, so both lists must be in the same order. Only x and y count,
// and two empty lists match.
bool SameBoard(const std::vector<glm::vec3>& now, const std::vector<glm::vec3>& before) {
    if (now.size() != before.size())
        return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (glm::distance(glm::vec2(now[i]), glm::vec2(before[i])) > SAME_PLACE)
            return false;
    return true;
}

float SliderValue(float boardX) {
    if (boardX == 0)
        return 0;
    return std::clamp(boardX / Constants::STRIKER_X_EXTENT, -1.0f, 1.0f);
}

// The share is not clamped: 2720 of 5440 gives half the longest arrow, and a force above maxForce
// gives more than the whole.
float ArrowSize(glm::vec2 force, float maxForce) {
    if (maxForce <= 0)
        return 0;
    return glm::length(force) / maxForce * Constants::MAX_ARROW_DIRECTION_SIZE;
}

} // namespace Vantoro::Carrom::Ai
