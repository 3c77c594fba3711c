#pragma once
// The computer's target: which of its coins it plays, into which pocket, from which point of its baseline, and how
// the striker reaches the coin. Once a turn the computer keeps the coins that see their pocket
// (GetMyPucksWithPlainSightPocket), finds a striker spot for each (GetHitDatas) and picks one (GetPuckToPot).
//
// A search gives up rather than offer a doubtful spot: a blocked line, a striker spot that touches a coin, or a
// scan line that meets nothing at all gives no candidate. Lists keep the order of the computer's coins.

#include "carrom/ai/AiBoard.h"
#include "engine/Random.h"

#include <optional>
#include <vector>

namespace Vantoro::Carrom::Ai {

// The quadrant of a coin around a reference point: 0 and 1 hold the coins above the line 0.25 below the point
// (left, right), 2 and 3 those below it (right, left). With the reference on the computer's baseline, 0 and 1 are
// the coins level with or behind the baseline.
int GetPuckQuadrant(glm::vec2 puck, glm::vec2 shootPoint);
glm::vec2 GetPocket(const AiBoard& board, glm::vec2 puck, glm::vec2 shootPoint);

// The coins with a clear line to the pocket of their quadrant seen from the striker. A coin whose line is blocked
// gets no candidate, even when another pocket is open.
std::vector<PuckToPocketData> GetMyPucksWithPlainSightPocket(const AiBoard& board, const std::vector<Puck>& coins);

// A striker spot for each candidate that has one.
std::vector<PuckToPocketData> GetHitDatas(const AiBoard& board, const std::vector<PuckToPocketData>& candidates);

// Traces back from the coin, away from its pocket, toward the baseline.
std::optional<PuckToPocketData> GetShootPoint(const AiBoard& board, const PuckToPocketData& candidate);

// The line behind the coin misses the baseline: the striker goes to an end of its baseline and must see the coin
// from there.
std::optional<PuckToPocketData> HitsNothingTrackingBackwards(const AiBoard& board, const PuckToPocketData& candidate,
                                                             glm::vec2 backDir, HitType hitType);
// The line behind the coin meets the baseline at the hit.
std::optional<PuckToPocketData> HitsWalkerTrackingBackwards(const AiBoard& board, const PuckToPocketData& candidate,
                                                            const CastHit& hit);
// Another coin lies on the line behind the target: a scan of the baseline, else a combination through that coin
// when it is near, else an end of the baseline.
std::optional<PuckToPocketData> HitsPuckTrackingBackwards(const AiBoard& board, const PuckToPocketData& candidate,
                                                          glm::vec2 backDir, const CastHit& hit);
// Scans the baseline from its left end, a coin's radius at a time, for a clear line to the coin; stops at the first
// line that meets nothing at all.
std::optional<PuckToPocketData> TryBruteForce(const AiBoard& board, const PuckToPocketData& candidate);

// The choice among the candidates: the queen first, then the best aligned straight line to the baseline, the coin
// nearest its pocket from an end of the baseline, the best aligned scanned line, and else the first. With two own
// coins left it plays the queen if it can. With no candidate it plays a coin at random. None when the computer has
// no coin of its own.
std::optional<PuckToPocketData> GetPuckToPot(const AiBoard& board, const std::vector<PuckToPocketData>& candidates,
                                             Generator& chance);

} // namespace Vantoro::Carrom::Ai
