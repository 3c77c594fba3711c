#pragma once
// One table of the carrom app: what it costs to sit at, what it pays, and how its board is dressed. The screens
// keep the list (UiManager::themeData, filled by the game scene's builder); a table number indexes it.

#include "engine/Color.h"

#include <string>

namespace Vantoro::Carrom {

struct ThemeData {
    std::string themeName;
    // Art files below assets/.
    std::string themeTitle;
    // Coins a player needs to sit at the table; they become the stake of the match.
    int themeEntryFee = 0;
    // Coins, written into the match screen's prize label.
    int themePrize = 0;
    std::string gameplayBackground;
    std::string carromBoard;
    std::string carromBoardBorder;
    // The glow under the striker while it waits for its player.
    Color glowColor;
};

} // namespace Vantoro::Carrom
