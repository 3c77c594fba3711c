#pragma once
// The advertisement rules, tuned remotely ("adsConditions"): one Ads record for each game mode, whether to show an
// interstitial before the app quits, and the coins a watched rewarded video pays. A property the text lacks keeps
// false, 0 or no record.

#include "engine/Record.h"

#include <optional>

namespace Vantoro {

struct Ads {
    bool enable = false;
    bool gameleft = false;
    int numOfGamesBeforeAd = 0;

    // Advertisements after matches of this mode at all.
    bool Enable() const { return enable; }
    // An interstitial after the player leaves a match.
    bool Gameleft() const { return gameleft; }
    // Finished matches between two interstitials.
    int NumOfGamesBeforeAd() const { return numOfGamesBeforeAd; }

    VANTORO_RECORD(Ads, enable, gameleft, numOfGamesBeforeAd)
};

struct AdsConditions {
    std::optional<Ads> onevsOneAds;
    std::optional<Ads> tournamentAds;
    bool gameQuit = false;
    int watchvideoAmount = 0;

    const std::optional<Ads>& OnevsOneAds() const { return onevsOneAds; }
    const std::optional<Ads>& TournamentAds() const { return tournamentAds; }
    bool GameQuit() const { return gameQuit; }
    int WatchvideoAmount() const { return watchvideoAmount; }

    // The JSON names differ from the fields' in their first letters.
    template <typename Visit>
    friend void RecordFields(AdsConditions& record, Visit&& visit) {
        visit("OnevsOneAds", record.onevsOneAds);
        visit("TournamentAds", record.tournamentAds);
        visit("gameQuit", record.gameQuit);
        visit("watchvideoAmount", record.watchvideoAmount);
    }
};

} // namespace Vantoro
