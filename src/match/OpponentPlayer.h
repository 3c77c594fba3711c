#pragma once
// The current opponent's profile. The online road keeps the seated players in the match controller; here the record
// is replaced whole, reset when matchmaking is cancelled.

#include "core/PlayerData.h"
#include "engine/Event.h"
#include "match/GetPlayerInfo.h"

namespace Vantoro::Carrom {

class OpponentPlayer {
public:
    static inline PlayerData opponentPlayerData{PlayerProfileData{}};
    static inline Event<> onOpponentPlayerSet;
    static inline bool isAI = false;

    static const PlayerData& OpponentPlayerData() { return opponentPlayerData; }

    // The opponent's server record has been handled: the match controller wires its online start. The record
    // itself is not read; the seats come from the hub.
    static void SetOpponentData(const GetPlayerInfo& playerInfo);
    // An empty profile: empty texts, zero numbers and no picture.
    static void ResetOpponent();
};

} // namespace Vantoro::Carrom
