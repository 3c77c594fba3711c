#pragma once
// The plain records that name the board's pieces and what a seat has pocketed. The components (the coins, the
// match controller) carry them; the rules and the computer opponent decide over them alone.
//
// Ids: 0 is the queen, 1 upward the coins in the order the start pattern lays them out. A coin whose colour equals
// a seat's index belongs to that seat: BLACK coins to seat 0, WHITE coins to seat 1. RED is the queen.

#include "engine/Record.h"

namespace Vantoro::Carrom {

enum class CarromMenColor { BLACK = 0, WHITE = 1, RED = 2 };

inline constexpr int QUEEN_ID = 0;

struct CarromMen {
    int id = 0;
    CarromMenColor colorType = CarromMenColor::BLACK;
    // Laid out pieces are all active; nothing reads it.
    bool inActive = false;

    bool IsQueen() const { return id == QUEEN_ID; }
    CarromMen& SetColorType(CarromMenColor ct) {
        colorType = ct;
        return *this;
    }
    // The seat whose coin this is; the queen belongs to nobody.
    bool BelongsTo(int seat) const { return static_cast<int>(colorType) == seat; }
    bool operator==(const CarromMen&) const = default;
};

// One coin credited to a seat, and whose turn it was when it was credited.
struct PocketedCarromMenData {
    int id = 0;
    int turnIndex = 0;
    bool operator==(const PocketedCarromMenData&) const = default;

    VANTORO_RECORD(PocketedCarromMenData, id, turnIndex)
};

} // namespace Vantoro::Carrom
