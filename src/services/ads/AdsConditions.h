#pragma once
// The advertisement rules from remote configuration: for each kind of match whether an interstitial follows it, also
// after a match that was left, and after how many matches; and the coins a watched rewarded video pays.

#include "engine/Record.h"

namespace Vantoro {

struct Ads {
    bool Enable = false;
    bool Gameleft = false;
    int NumOfGamesBeforeAd = 0;

    VANTORO_RECORD(Ads, Enable, Gameleft, NumOfGamesBeforeAd)
};

struct AdsConditions {
    Ads OnevsOneAds;
    Ads TournamentAds;
    int WatchvideoAmount = 0;

    VANTORO_RECORD(AdsConditions, OnevsOneAds, TournamentAds, WatchvideoAmount)
};

} // namespace Vantoro
