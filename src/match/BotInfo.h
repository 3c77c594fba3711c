#pragma once
// The computer opponent's names, packaged with the game (assets/carrom/bots.json), and the back end's answer to
// the question from which win streak the hard computer opponent is meant.

#include "engine/Record.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

struct BotInfo {
    int botId = 0;
    // Shown on the opponent's box in a fallback match.
    std::string userName;
    // Shown as the seat's name.
    std::string localName;
    // A two-letter country code.
    std::string flag;

    VANTORO_RECORD(BotInfo, botId, userName, localName, flag)
};

struct BotInfoArray {
    std::vector<BotInfo> infos;

    VANTORO_RECORD(BotInfoArray, infos)
};

struct HardAIData {
    int winStreakForHardAI = 0;
    std::string _id;

    VANTORO_RECORD(HardAIData, winStreakForHardAI, _id)
};

struct HardAIInfo {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    HardAIData data;

    VANTORO_RECORD(HardAIInfo, statusCode, message, status, type, data)
};

} // namespace Vantoro::Carrom
