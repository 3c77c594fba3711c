#pragma once
// The board turned half round about its centre, for the computer playing seat 0. Its searches are written from
// seat 1's baseline (y = +3.102, shooting toward -y, the walker strip and the bank checkers on that side); seat 0
// sees the same board with every point p at -p. So the computer plays seat 0 by planning on the turned board and
// turning its answers back: a point p on the turned board is -p on the real one, a force f is -f.
//
// The turned board keeps the pocket quadrants in their order about the new reference point, names the cushions as
// they now lie (the real top cushion is the turned board's "Bot"), and answers every query through the real board's
// physics with points and directions turned. The real board has a walker strip only along seat 1's baseline; the
// turned queries never see it and see instead a strip along seat 0's, the same size, on which a cast stops as on the
// real one.

#include "carrom/ai/AiBoard.h"

namespace Vantoro::Carrom::Ai {

// A point or a direction of the board on the turned board, and back: the same turn both ways.
inline glm::vec2 Turned(glm::vec2 p) {
    return -p;
}

// The board as the computer looks at it for seat 0, from the board it sees from its own seat: positions, pockets and
// striker in board units, and queries that answer from the board's physics.
AiBoard TurnedRound(AiBoard board);

// A circle cast against a thin strip along x (a rounded box of the given half sizes); the hit's point lies on the
// strip's face. A cast that starts touching the strip hits it at once.
std::optional<CastHit> CastAtStrip(const CircleCast& cast, glm::vec2 centre, glm::vec2 halfSize);

} // namespace Vantoro::Carrom::Ai
