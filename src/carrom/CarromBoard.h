#pragma once
// The board as its components share it: one component on the board's root object, made and filled by the scene's
// builder before anything wakes. Everything of the board lives below that root (cushions, pockets, the pieces'
// parent, the striker), so a raw pointer to it from any of them is always good.
//
// It holds the match the board belongs to (BoardLink), the screens it shows things on (BoardScreens, absent in tests
// without a window), the layers of its colliders and the three lists of pocket triggers: the coins' pockets, the
// striker's smaller ones and the computer's copies. The three lists hold the four corners in the same order (up left,
// up right, down right, down left, as seen from seat 0), because an index found in one list picks a pocket in another.

#include "carrom/BoardLink.h"
#include "carrom/BoardScreens.h"
#include "carrom/CarromMen.h"
#include "carrom/ai/AiBoard.h"
#include "engine/Layers.h"
#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

struct BoardLayers {
    int carromMen = 0;
    int striker = 0;
    int carromBoard = 0;
    int pockets = 0;
    int strikerPockets = 0;
    int aiPockets = 0;
    int aiWalker = 0;
};

class CarromBoard : public Component {
public:
    // The match; the absence of a match when none is set.
    BoardLink* match = nullptr;
    // The screens it shows things on; none when there are none.
    BoardScreens* screens = nullptr;
    BoardLayers layers;
    std::vector<Weak<Object>> carromPockets;
    std::vector<Weak<Object>> carromStrikerPockets;
    std::vector<Weak<Object>> aiPockets;
    // The coin designs, by design number: the black coin's picture and the white coin's.
    std::vector<std::array<std::string, 2>> puckDesigns;
    // How the pieces move, as the scene tunes them: the computer works its shots out from it.
    BoardMotion motion;
    // Developers' diagnostics: the computer draws its casts and shots on the board as lines.
    bool drawComputerLines = false;
    // The live striker of the match, once there is one.
    Weak<Object> striker;

    BoardLink& Match() const;
    BoardScreens& Screens() const;
    bool IsLocalGame() const { return Match().IsLocalGame(); }
    bool IsMyTurn() const { return Match().IsMyTurn(); }

    // A coin's picture in a design; a design number from outside the list gives the first design.
    std::string PuckPicture(int design, CarromMenColor color) const;

    // The board piece of that name, or none.
    class CarromMenHandler* Piece(const std::string& name) const;

    // The position of a pocket object in a list, or -1.
    static int IndexOf(const std::vector<Weak<Object>>& list, const Object& pocket);
};

} // namespace Vantoro::Carrom
