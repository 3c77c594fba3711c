#pragma once
// The layout of the board's pieces, as the match controller reaches it: the start pattern of a match, the return of
// coins to free spots after a turn and the removal of every piece after a match. The layout itself lives with the
// pieces.

#include "carrom/CarromMenHandler.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <algorithm>
#include <vector>

namespace Vantoro::Carrom {

class CarromMenPlacement : public Component {
public:
    // Raised when a board on one phone is laid out; online the placement has the match controller raise its
    // EventPucksPlacementDone instead.
    Event<> onPlaceObjectsDone;

    // Every piece laid out, the queen first, and the pieces waiting to go back on the board.
    std::vector<Weak<CarromMenHandler>> carromMenList;
    std::vector<Weak<CarromMenHandler>> carromMenResetList;

    // Lays out the start pattern, turned by a whole number of degrees.
    virtual void PlaceObjects(int /*rotation*/) {}
    // Appends the piece unless it is listed already.
    virtual void AddCarromMenToResetList(CarromMenHandler& piece) {
        if (std::find(carromMenResetList.begin(), carromMenResetList.end(), Weak<CarromMenHandler>(piece)) ==
            carromMenResetList.end())
            carromMenResetList.emplace_back(piece);
    }
    // Puts the listed pieces back on free spots of the board.
    virtual void ResetCarromMen() {}
    // Two seconds after a match is reset, removes every piece.
    virtual Routine StopGame() { co_return; }
};

} // namespace Vantoro::Carrom
