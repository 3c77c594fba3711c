#pragma once
// Turns the remote values into typed events, in a fixed order of keys, after every successful fetch: the version
// check, tournament-only mode, the maintenance flag, the advertisement frequency and rules, the tournament rule
// switches and the striker accuracy. A key the map lacks raises nothing; a value that cannot be read stops the
// handling of that fetch at its key, so the keys after it raise nothing until the next fetch. Consumers keep what
// they had.
//
// The version check answers once per fetch period in any case: a fresh sign-in waits for it before it reaches the
// home screen, so when the period's first fetch fails, or brings no readable version, it is answered as "no update".

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Record.h"
#include "services/ads/AdsConditions.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/StrikerAccuracyInfo.h"
#include "services/messaging/TournamentConditionValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

// The value of "carromVersionAndroid".
struct GameUpdateValues {
    std::string version;
    bool isMajor = false;
    VANTORO_RECORD(GameUpdateValues, version, isMajor)
};

// Two to four dot-separated whole numbers (major, minor, build, revision); nothing for any other text.
std::optional<std::vector<std::int64_t>> ParseVersion(std::string_view text);
// Whether the remote version is newer than the app's; a missing part counts lower than any present one, so 1.2.0
// is newer than 1.2. Nothing when either text is not a version.
std::optional<bool> IsNewerVersion(std::string_view remote, std::string_view own);

class RemoteValuesManager : public Component {
public:
    // (newer, isMajor)
    static inline Event<bool, bool> onGameUpdateAvailable;
    static inline Event<bool> onFetchGameMode;
    static inline Event<bool> onUnderMaintenanceChecked;
    static inline Event<int> onAdFrequencyFetched;
    static inline Event<const AdsConditions&> onAdsConditionsCheck;
    static inline Event<const TournamentConditionValues&> onTournamentConditionsChecked;
    static inline Event<const Carrom::StrikerAccuracyInfo&> onStrikerPropertiesRecieved;

    void OnEnable() override;
    void OnDisable() override;

    // Raises the events for one fetched map, as a successful fetch does.
    void OnRemoteValuesFetched(bool ok, const RemoteValues& values);

private:
    bool CheckVersion(const std::string& text);

    Subscriptions subscriptions;
    bool versionPending = false;
};

} // namespace Vantoro
