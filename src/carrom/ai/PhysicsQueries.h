#pragma once
// The computer's board queries (AiBoard.h) answered by the engine's physics: circle casts, overlaps and the
// striker's own overlap test and free-spot search, over the colliders as they stand between two steps. The
// computer's layer bits map onto the board's layers: its coins, its own pocket triggers, the walker strip along its
// baseline and the cushions. A collider the query is to ignore is skipped among all the hits, so nothing on the
// board is switched off and on to answer it.

#include "carrom/ai/AiBoard.h"

namespace Vantoro {
class PhysicsWorld2D;
}

namespace Vantoro::Carrom {

class CarromBoard;
class StrikerControls;
class CarromMenHandler;

// The piece as the computer sees it.
Puck PuckOf(const CarromMenHandler& piece);

// The queries stay good while the board and the striker controls do.
BoardQueries EngineBoardQueries(const PhysicsWorld2D& world, const CarromBoard& board, StrikerControls& controls);

} // namespace Vantoro::Carrom
