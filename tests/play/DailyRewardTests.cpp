// The daily reward in the real window on the real services: the six days of the cycle, a missed day, a day on which
// the clocks change, and a logout that gives no second claim.

#include "MetaFixture.h"
#include "engine/Settings.h"
#include "meta/rewards/RewardManager.h"

#include <cstdlib>
#include <ctime>

namespace Vantoro {
namespace {

using Testing::MetaTest;

// Midday of a local calendar date, in the zone the test runs in.
std::int64_t LocalNoon(int year, int month, int day) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts)) * 1000;
}

class DailyRewardPlay : public MetaTest {
protected:
    DailyRewardPlay() {
        // A zone with a daylight-saving change: the clocks go forward on 29 March 2026.
        oldZone = std::getenv("TZ") ? std::getenv("TZ") : "";
        setenv("TZ", "Europe/London", 1);
        tzset();
    }
    ~DailyRewardPlay() override {
        if (oldZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", oldZone.c_str(), 1);
        tzset();
    }

    // The device's clock at midday of a local date, then a sign-in, which opens the reward when there is one.
    void SignInOn(int year, int month, int day) {
        Carrom::DeviceTime::SetShift(LocalNoon(year, month, day) - RealNow());
        SignIn();
        Do("wait 0.6");
    }
    static std::int64_t RealNow() {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    bool PopupOpen() { return Engine::Get().Views().IsActiveView("dailyRewardView"); }
    void Claim(int day) {
        ASSERT_TRUE(PopupOpen()) << "day " << day + 1;
        // On a busy machine the sign-in's loader may still be over it.
        Await("dailyRewardView");
        Do("tap claimDay" + std::to_string(day));
        // A puck design or a striker is asked of the services, under the loader.
        Await("dailyRewardView");
        Do("wait 0.3");
        Do("tap dailyRewardClose");
        Do("wait 0.5");
    }

    std::string oldZone;
};

TEST_F(DailyRewardPlay, SixDaysAMissedDayAClockChangeAndALogout) {
    SignInOn(2026, 3, 24);
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(Shown("Congratulations! You got 500 Coins, Come back tomorrow for more Rewards"));
    Do("picture /tmp/carrom-reward-first.png");
    std::int64_t coins = Profile().CurrentGold();
    Claim(0);
    EXPECT_EQ(Profile().CurrentGold(), coins + 500);

    // The same day again, after a logout too: nothing, and the popup never shows.
    SignInOn(2026, 3, 24);
    EXPECT_FALSE(PopupOpen());
    Logout();
    SignInOn(2026, 3, 24);
    EXPECT_FALSE(PopupOpen()) << "a logout keeps the day of the last claim";

    SignInOn(2026, 3, 25);
    Claim(1);
    EXPECT_EQ(Profile().CurrentGold(), coins + 1500);

    // Two days later: missed. Nothing today; the day after, the same day of the cycle.
    SignInOn(2026, 3, 27);
    EXPECT_FALSE(PopupOpen());
    SignInOn(2026, 3, 28);
    ASSERT_TRUE(PopupOpen());
    Claim(2);
    EXPECT_TRUE(std::find(Profile().boughtCarromMen.begin(), Profile().boughtCarromMen.end(), 2) !=
                Profile().boughtCarromMen.end())
        << "the third day gives a puck design";

    // 29 March has 23 hours here; it is still the next calendar day.
    SignInOn(2026, 3, 29);
    Claim(3);
    EXPECT_EQ(Profile().CurrentGold(), coins + 3500);
    SignInOn(2026, 3, 30);
    Claim(4);
    SignInOn(2026, 3, 31);
    Do("picture /tmp/carrom-reward-sixth.png");
    Claim(5);
    EXPECT_EQ(Profile().CurrentGold(), coins + 8500);

    // After the sixth day the cycle starts again, every day open.
    SignInOn(2026, 4, 1);
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(
        AsBool(Widget::Require<Widget>(Engine::Get().Scenes().Active()->ViewRoot(), "claimDay0").Get("visible")));
    EXPECT_FALSE(
        AsBool(Widget::Require<Widget>(Engine::Get().Scenes().Active()->ViewRoot(), "completedDay3").Get("visible")));
}

TEST_F(DailyRewardPlay, ABrokenStoredDayOrDateIsNoCrashAndNoFreeReward) {
    Settings& prefs = Engine::Get().Prefs();
    prefs.SetInt("CURR_DAY", 9);
    prefs.SetString("REWARDTAKENTIME", "yesterday-ish");
    SignInOn(2026, 5, 10);
    EXPECT_FALSE(PopupOpen()) << "an unreadable date is a missed day";
    SignInOn(2026, 5, 11);
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(Shown("claimDay0")) << "a day out of range is the first";
}

} // namespace
} // namespace Vantoro
