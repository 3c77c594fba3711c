/*
 * Listens to the two fetch events of FirebaseHandler and hands the text of each known key to a
 * reader, which parses it and raises the matching static event. The start of a period sets
 * versionPending; CheckVersion clears it with a real answer, otherwise the end of the handling
 * clears it with a "no update" answer. A reader returns whether it could parse its text, and that
 * result decides whether the walk over the keys goes on. The version functions keep no state and
 * work without the component.
 */
#include "services/messaging/RemoteValuesManager.h"

#include "core/Constants.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <functional>
#include <limits>

namespace Vantoro {

namespace {

// "True" or "False" in any letter case, blanks around allowed.
std::optional<bool> ReadFlag(const std::string& text) {
    std::string word = ToLower(Trim(text));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

std::optional<int> ReadCount(const std::string& text) {
    auto number = ParseInt(Trim(text));
    // The range is tested before the cast, so 3000000000 gives nothing instead of a wrapped
    // number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// Reads a JSON object into a record and raises its event; false when the text is not an object.
template <typename Record, typename Raise>
bool RaiseRecord(const std::string& text, Raise&& raise) {
    auto record = ReadRecord<Record>(text);
    if (record)
        raise(*record);
    return record.has_value();
}

} // namespace

std::optional<std::vector<std::int64_t>> ParseVersion(std::string_view text) {
    auto parts = Split(text, '.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    std::vector<std::int64_t> numbers;
    for (auto& part : parts) {
        auto number = ParseInt(part);
        // The number is tested first, so front() is reached only for a part that ParseInt
        // accepted. A leading plus is refused even where ParseInt takes it.
        if (!number || *number < 0 || part.front() == '+')
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<bool> IsNewerVersion(std::string_view remote, std::string_view own) {
    auto theirs = ParseVersion(remote), ours = ParseVersion(own);
    if (!theirs || !ours)
        return std::nullopt;
    // Vectors compare part by part as numbers, not as text: remote 1.10 is newer than own 1.9
    // because 10 is greater than 9.
    return *ours < *theirs;
}

void RemoteValuesManager::OnEnable() {
    subscriptions += FirebaseHandler::onRemoteFetchPeriodStarted.Add([this] { versionPending = true; });
    subscriptions += FirebaseHandler::onRemoteValuesFetched.Add(
        [this](bool ok, const RemoteValues& values) { OnRemoteValuesFetched(ok, values); });
}

void RemoteValuesManager::OnDisable() {
    subscriptions.Clear();
}

bool RemoteValuesManager::CheckVersion(const std::string& text) {
    auto values = ReadRecord<GameUpdateValues>(text);
    DevicePort* device = GetEngine().GetPorts().device;
    auto newer = values ? IsNewerVersion(values->version, device ? device->AppVersion() : "") : std::nullopt;
    // An unreadable text leaves versionPending as it is, so the caller still owes the waiting
    // sign-in its answer.
    if (!newer)
        return false;
    // Cleared before the event, so that noUpdateIfPending does not follow this answer with a
    // second one.
    versionPending = false;
    // A major mark counts only together with a newer version: remote 1.2 marked major against own
    // 1.3 raises (false, false).
    onGameUpdateAvailable.Raise(*newer, *newer && values->isMajor);
    return true;
}

void RemoteValuesManager::OnRemoteValuesFetched(bool ok, const RemoteValues& values) {
    // The answer a waiting sign-in goes on with when the period's first fetch cannot give a real one.
    auto noUpdateIfPending = [this] {
        // The exchange clears the mark before raising, so later fetches of the same period add no
        // further "no update".
        if (std::exchange(versionPending, false))
            onGameUpdateAvailable.Raise(false, false);
    };
    if (!ok) {
        noUpdateIfPending();
        return;
    }
    using Handler = std::function<bool(const std::string&)>;
    // The array order is the handling order. The version stands first, so an unreadable value of
    // another key cannot keep it from being read.
    const std::pair<std::string_view, Handler> KEYS[] = {
        {Constants::CARROM_VERSION_FIREBASE_KEY_ANDROID, [this](auto& text) { return CheckVersion(text); }},
        {Constants::CARROM_IS_TOURNAMENT_ONLY_KEY,
         [](auto& text) {
             auto flag = ReadFlag(text);
             if (flag)
                 onFetchGameMode.Raise(*flag);
             return flag.has_value();
         }},
        {Constants::CARROM_IS_UNDER_MAINTENANCE_KEY,
         [](auto& text) {
             auto flag = ReadFlag(text);
             if (flag)
                 onUnderMaintenanceChecked.Raise(*flag);
             return flag.has_value();
         }},
        {Constants::CARROM_AD_FREQUENCY_KEY,
         [](auto& text) {
             auto count = ReadCount(text);
             if (count)
                 onAdFrequencyFetched.Raise(*count);
             return count.has_value();
         }},
        {Constants::CARROM_TOURNAMENT_RULE_CONDITIONS_KEY,
         [](auto& text) {
             return RaiseRecord<TournamentConditionValues>(
                 text, [](auto& record) { onTournamentConditionsChecked.Raise(record); });
         }},
        {Constants::CARROM_AD_CONDITIONS_KEY,
         [](auto& text) {
             return RaiseRecord<AdsConditions>(text, [](auto& record) { onAdsConditionsCheck.Raise(record); });
         }},
        {Constants::CARROM_STRIKER_PROPERTIES,
         [](auto& text) {
             Log::Info("<color=red>Striker Properties{0}</color>", text);
             return RaiseRecord<Carrom::StrikerAccuracyInfo>(
                 text, [](auto& record) { onStrikerPropertiesRecieved.Raise(record); });
         }},
    };
    for (auto& [key, handle] : KEYS) {
        auto found = values.find(std::string(key));
        if (found == values.end())
            continue;
        if (!handle(found->second)) {
            Log::Warning("The remote value {0} cannot be read; the values after it wait for the next fetch", key);
            // Leaves only the loop, not the method: the pending version answer below must still go
            // out.
            break;
        }
    }
    noUpdateIfPending();
}

} // namespace Vantoro
