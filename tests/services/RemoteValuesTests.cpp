/*
 * Checks how two version texts compare, which events a fetched set of remote values raises, and
 * when the periodic fetch goes out. The fixture subscribes to the manager's static events and
 * notes each as one line of text, so a test that compares whole lists checks the order as well.
 * Values reach the code either straight through OnRemoteValuesFetched or as scripted answers to
 * /v1/config. The list of events grows until a test clears it, so a loop over cases has to clear
 * it first.
 */
#include "AccountsFixture.h"

namespace Vantoro {
namespace {

using Testing::AccountsTest;
using Testing::ScriptedHttp;

// The answer has three states: empty means the two texts cannot be compared, which is not the same
// as false. When the shared parts tie, the longer text is ahead, so 1.2.0 is newer than 1.2 but
// not the other way round. Parts compare as numbers: 1.0.9 is behind 1.0.12, although it would
// sort after it as text.
TEST(VersionTest, ARemoteVersionIsNewerOnlyWhenItIsAheadPartByPart) {
    struct Case {
        const char* remote;
        const char* own;
        std::optional<bool> newer;
    } cases[] = {
        {"1.0.13", "1.0.12", true},
        {"1.0.12", "1.0.12", false},
        {"1.0.9", "1.0.12", false},
        {"1.2.0", "1.2", true},
        {"1.2", "1.2.0", false},
        {"2.0", "1.9.9.9", true},
        {"1", "1.0.0", {}},
        {"1.0.0.0.1", "1.0", {}},
        {"1.x", "1.0", {}},
        {"1.-2", "1.0", {}},
        {"", "1.0", {}},
        {"1.0", "", {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(IsNewerVersion(c.remote, c.own), c.newer) << c.remote << " against " << c.own;
}

class RemoteValuesTest : public AccountsTest {
protected:
    // Subscribing comes after Build and two steps, so whatever these events do while the scene
    // starts is not noted here.
    RemoteValuesTest() {
        Build(true);
        Step(2);
        kept += RemoteValuesManager::onGameUpdateAvailable.Add(
            [this](bool newer, bool major) { Note("update", newer, major); });
        kept += RemoteValuesManager::onFetchGameMode.Add([this](bool only) { Note("tournamentOnly", only); });
        kept += RemoteValuesManager::onUnderMaintenanceChecked.Add([this](bool on) { Note("maintenance", on); });
        kept += RemoteValuesManager::onAdFrequencyFetched.Add([this](int games) { Note("adFrequency", games); });
        kept += RemoteValuesManager::onTournamentConditionsChecked.Add([this](const TournamentConditionValues& rules) {
            Note("tournamentRules", rules.considerQueenPointsOnWinWithQueen);
        });
        kept += RemoteValuesManager::onAdsConditionsCheck.Add(
            [this](const AdsConditions& rules) { Note("adsRules", rules.WatchvideoAmount()); });
        kept += RemoteValuesManager::onStrikerPropertiesRecieved.Add(
            [this](const Carrom::StrikerAccuracyInfo& info) { Note("strikers", int(info.data.size())); });
    }

    // Wraps the values in the reply's envelope. Each value stays a JSON string, even a count or a
    // nested object, so "3" arrives as text that still has to be parsed.
    static std::string Config(const RemoteValues& values) {
        Json data = Json::Object();
        for (auto& [key, value] : values)
            data.Set(key, Json(value));
        Json reply = Json::Object();
        reply.Set("status", Json(true));
        reply.Set("data", data);
        return reply.Dump();
    }

    const RemoteValues ALL = {
        {"carromVersionAndroid", R"({"version":"1.0.1","isMajor":true})"},
        {"isTournamentOnly", " TRUE "},
        {"isUnderMaintenance", "False"},
        {"numOfGamesBeforeAd", "3"},
        {"adsConditions",
         R"({"OnevsOneAds":{"enable":true,"gameleft":true,"numOfGamesBeforeAd":2},"watchvideoAmount":100})"},
        {"strikerProperties", R"({"maxDirectionOffsetError":0.4,"data":[{"accuracyType":0},{"accuracyType":1}]})"},
        {"tournamentRuleConditions", R"({"considerQueenPointsOnWinWithQueen":true})"},
    };
};

// A missing key is passed over, but a value that cannot be read ends the run: with "three" as the
// count, the three events before it are raised and the four from adFrequency on are not. A version
// equal to the game's own reports False for major too, although its text says isMajor true.
TEST_F(RemoteValuesTest, EveryKnownKeyRaisesItsEventInOrderUntilOneCannotBeRead) {
    struct Case {
        const char* name;
        // An empty optional removes the key from ALL, a text replaces its value.
        std::map<std::string, std::optional<std::string>> changes;
        std::vector<std::string> events;
    } cases[] = {
        {"everything",
         {},
         {"update True True", "tournamentOnly True", "maintenance False", "adFrequency 3", "tournamentRules True",
          "adsRules 100", "strikers 2"}},
        {"no advertisement rules",
         {{"adsConditions", std::nullopt}},
         {"update True True", "tournamentOnly True", "maintenance False", "adFrequency 3", "tournamentRules True",
          "strikers 2"}},
        {"a count that is no number",
         {{"numOfGamesBeforeAd", "three"}},
         {"update True True", "tournamentOnly True", "maintenance False"}},
        {"a flag that is neither", {{"isTournamentOnly", "yes"}}, {"update True True"}},
        {"rules that are not an object",
         {{"tournamentRuleConditions", "[true]"}},
         {"update True True", "tournamentOnly True", "maintenance False", "adFrequency 3"}},
        {"the same version",
         {{"carromVersionAndroid", R"({"version":"1.0.0","isMajor":true})"}},
         {"update False False", "tournamentOnly True", "maintenance False", "adFrequency 3", "tournamentRules True",
          "adsRules 100", "strikers 2"}},
    };
    for (auto& c : cases) {
        RemoteValues values = ALL;
        for (auto& [key, value] : c.changes)
            if (value)
                values[key] = *value;
            else
                values.erase(key);
        events.clear();
        remoteValues->OnRemoteValuesFetched(true, values);
        EXPECT_EQ(events, c.events) << c.name;
    }
}

// Whoever waits for the version check gets "update False False" even if the fetch fails or brings
// no readable version. With other keys in the reply, it comes after their events.
TEST_F(RemoteValuesTest, TheFirstFetchOfAPeriodAnswersTheVersionCheckEvenWhenItCannot) {
    struct Case {
        const char* name;
        HttpResponse first;
        std::vector<std::string> events;
    } cases[] = {
        {"unanswered", ScriptedHttp::Unreachable(), {"update False False"}},
        {"no version",
         ScriptedHttp::Ok(Config({{"isTournamentOnly", "False"}})),
         {"tournamentOnly False", "update False False"}},
        {"an unreadable version", ScriptedHttp::Ok(Config({{"carromVersionAndroid", "soon"}})), {"update False False"}},
    };
    for (auto& c : cases) {
        events.clear();
        // Each call begins a new period, so the next answer counts as a first one again.
        firebase->FetchRemoteValuesPeriodically(60);
        Answer("/v1/config", c.first);
        EXPECT_EQ(events, c.events) << c.name;
        // Later fetches of the period that fail change nothing.
        StepFor(60);
        // The list is not cleared before this answer, so a second "update False False" would show
        // up as an extra entry.
        Answer("/v1/config", ScriptedHttp::Unreachable());
        EXPECT_EQ(events, c.events) << c.name;
    }
}

// The second call at 10 minutes fetches at once and moves the schedule. At 39 minutes the count is
// still 2, which shows that the first call's fetch at 30 minutes was dropped; at 41 minutes the
// one due at 40 has gone out.
TEST_F(RemoteValuesTest, FetchesComeAtOnceAndThenEveryPeriodCountedFromTheLatestSignIn) {
    auto fetches = [&] { return http.Count(Testing::SERVER + "/v1/config"); };
    firebase->FetchRemoteValuesPeriodically(30 * 60);
    EXPECT_EQ(fetches(), 1u);
    StepFor(10 * 60);
    firebase->FetchRemoteValuesPeriodically(30 * 60);
    EXPECT_EQ(fetches(), 2u);
    StepFor(29 * 60);
    EXPECT_EQ(fetches(), 2u);
    StepFor(2 * 60);
    EXPECT_EQ(fetches(), 3u);
    EXPECT_EQ(http.Requests().back().request.method, "GET");
}

// The second reply lacks isTournamentOnly, and its earlier text survives: a fetch merges into the
// kept values and does not replace the whole set.
TEST_F(RemoteValuesTest, EachKeyKeepsItsLastTextAcrossFetches) {
    firebase->FetchRemoteValuesPeriodically(60);
    Answer("/v1/config", Config({{"isTournamentOnly", "True"}, {"numOfGamesBeforeAd", "3"}}));
    StepFor(60);
    Answer("/v1/config", Config({{"numOfGamesBeforeAd", "5"}}));
    EXPECT_EQ(firebase->remoteValues, (RemoteValues{{"isTournamentOnly", "True"}, {"numOfGamesBeforeAd", "5"}}));
    EXPECT_EQ(events.back(), "adFrequency 5");
}

} // namespace
} // namespace Vantoro
