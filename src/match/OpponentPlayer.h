#pragma once
// The current opponent's profile. The online road keeps the seated players in the match controller; here the record
// is replaced whole, reset when matchmaking is cancelled. The player directory's opponent follows it.

#include "core/PlayerData.h"
#include "engine/Event.h"
#include "match/GetPlayerInfo.h"
#include "services/accounts/User.h"

#include <memory>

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
    // An empty profile: empty texts, zero numbers and no picture; the directory has no opponent.
    static void ResetOpponent();
    // The opponent from his services' record, with the default picture when he has none; the directory learns of
    // him, and onOpponentPlayerSet is raised.
    static void FetchOpponent(const User& user);
    // The computer opponent from the record of its account, with its own picture.
    static void SetOpponentAIData(const User& AI, std::shared_ptr<Texture> AITexture);
    // The directory's opponent from this record; the table, the stake and the kind of match are the local player's.
    static void SetNetworkManagerOpponentPlayer();

private:
    static PlayerProfileData ProfileOf(const User& user);
    static PlayerData DataOf(const User& user);
};

} // namespace Vantoro::Carrom
