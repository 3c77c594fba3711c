/*
 * Answers what the pieces ask of their board. Match and Screens fall back to one shared default
 * object when nothing is set, so callers need no null check, and the lookups report a miss as an
 * empty picture, a null piece or -1.
 */
#include "carrom/CarromBoard.h"

#include "carrom/CarromMenHandler.h"

namespace Vantoro::Carrom {

BoardLink& CarromBoard::Match() const {
    static BoardLink none;
    return match ? *match : none;
}

BoardScreens& CarromBoard::Screens() const {
    static BoardScreens none;
    return screens ? *screens : none;
}

std::string CarromBoard::PuckPicture(int design, CarromMenColor color) const {
    if (puckDesigns.empty() || color == CarromMenColor::RED)
        return {};
    if (design < 0 || design >= static_cast<int>(puckDesigns.size()))
        design = 0;
    // Black's picture is at 0 and white's at 1: with three designs, design 7 in WHITE falls back
    // to puckDesigns[0][1].
    return puckDesigns[static_cast<std::size_t>(design)][color == CarromMenColor::WHITE ? 1 : 0];
}

// The pieces live one level below the board's root, under their parent.
CarromMenHandler* CarromBoard::Piece(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (auto& child : GetObject().Children())
        for (auto& grandchild : child->Children())
            if (grandchild->Name() == name)
                if (auto* piece = grandchild->GetComponent<CarromMenHandler>())
                    return piece;
    return nullptr;
}

int CarromBoard::IndexOf(const std::vector<Weak<Object>>& list, const Object& pocket) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == &pocket)
            return static_cast<int>(i);
    return -1;
}

} // namespace Vantoro::Carrom
