#pragma once
// The remote values the hub keeps: each event is raised when a fetch of remote configuration brings its key
// ("numOfGamesBeforeAd", "adsConditions", "strikerProperties"); a key the fetch lacks raises nothing.

#include "carrom/StrikerAccuracyInfo.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/ads/AdsConditions.h"

namespace Vantoro {

class RemoteValuesManager : public Component {
public:
    Event<int> onAdFrequencyFetched;
    Event<const AdsConditions&> onAdsConditionsCheck;
    Event<const Carrom::StrikerAccuracyInfo&> onStrikerPropertiesRecieved;
};

} // namespace Vantoro
