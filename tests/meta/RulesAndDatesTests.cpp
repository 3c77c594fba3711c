// The plain rules under the tournament, store and reward screens: the back end's dates, calendar days across a
// clock change, the countdown's text, the rules template, and the store's accuracy bars.

#include "meta/DeviceTime.h"
#include "meta/store/StoreUIManager.h"
#include "meta/tournaments/TournamentHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Vantoro::Carrom {
namespace {

// Each text is compared as an optional, so a refusal must come back as nullopt and not as a zero
// time. A fraction is read as part of a second, so ".25" adds 250 ms and not 25. 29 February is
// refused because 2026 is no leap year, and so are hour 24, an offset in place of Z, and a date
// without a time.
TEST(DeviceTimeTest, TheBackEndsDatesReadOrAreRefused) {
    const std::int64_t NOON = 1777636800000; // 2026-05-01T12:00:00Z
    struct Case {
        const char* text;
        std::optional<std::int64_t> millis;
    } CASES[] = {
        {"2026-05-01T12:00:00.000Z", NOON},
        {"2026-05-01T12:00:00Z", NOON},
        {"2026-05-01 12:00:00", NOON},
        {"2026-05-01T12:00:00.25Z", NOON + 250},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"2026-05-01T24:00:00Z", std::nullopt},
        {"2026-05-01T12:00:00+02:00", std::nullopt},
        {"2026-05-01", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(DeviceTime::ParseUtc(c.text), c.millis) << c.text;
}

TEST(DeviceTimeTest, DaysAreCalendarDaysWhateverTheClocksDo) {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    std::string old = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "Europe/London", 1);
    // The C library picks up the changed TZ here; the mktime calls below depend on it.
    tzset();
    // Midnight to midnight across the spring change is 23 hours and across the autumn one 25; each is one day.
    auto noon = [](int y, int m, int d) {
        std::tm parts{};
        // std::tm counts years from 1900 and months from 0, so March 2026 goes in as 126 and 2.
        parts.tm_year = y - 1900;
        parts.tm_mon = m - 1;
        parts.tm_mday = d;
        parts.tm_hour = 12;
        // -1 lets mktime work out whether summer time applies, which differs between the two days
        // of each pair.
        parts.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&parts)) * 1000;
    };
    for (auto [before, after] :
         {std::pair{noon(2026, 3, 28), noon(2026, 3, 29)}, {noon(2026, 10, 24), noon(2026, 10, 25)}}) {
        // The March noons are 23 hours apart, or 82,800,000 ms, so dividing by 86,400,000 would
        // give 0 days; the local dates still differ by 1.
        auto a = DeviceTime::LocalDate(before), b = DeviceTime::LocalDate(after);
        EXPECT_EQ(DeviceTime::DayNumber(b) - DeviceTime::DayNumber(a), 1);
        EXPECT_EQ(DeviceTime::ParseDate(DeviceTime::DateText(a)), a) << DeviceTime::DateText(a);
    }
    EXPECT_EQ(DeviceTime::DayNumber({2027, 1, 1}) - DeviceTime::DayNumber({2026, 12, 31}), 1);
    EXPECT_EQ(DeviceTime::ParseDate("2026-13-01 00:00:00"), std::nullopt);
    if (old.empty())
        unsetenv("TZ");
    else
        setenv("TZ", old.c_str(), 1);
    // Puts the zone back for the tests that run later in this process.
    tzset();
}

TEST(TournamentRulesTest, TheCountdownText) {
    // The trailing 999 ms are dropped, not rounded up to a seventh second.
    EXPECT_EQ(TournamentHandler::CountdownText((3 * 86400 + 4 * 3600 + 5 * 60 + 6) * 1000LL + 999, true),
              "03d 04h 05m 06s");
    EXPECT_EQ(TournamentHandler::CountdownText(123456789, false), "00:00:00");
    EXPECT_EQ(TournamentHandler::CountdownText(-5000, true), "00d 00h 00m 00s");
}

TEST(TournamentRulesTest, TheTemplateIsDecodedAndFilledOrRefusedWhole) {
    EXPECT_EQ(TournamentHandler::UrlDecode("Win+%2B%7B0%7D%20points"), "Win +{0} points");
    // A % needs two hex digits after it; one digit or a non-hex pair refuses the whole text.
    EXPECT_EQ(TournamentHandler::UrlDecode("broken%2"), std::nullopt);
    EXPECT_EQ(TournamentHandler::UrlDecode("broken%zz"), std::nullopt);

    TournamentHandler handler;
    GetTournamentData d;
    d.winPoints = 10;
    d.losePoints = 3;
    d.queenCoverPoints = 5;
    d.deductPointsOnLosingGameByLeaving = 5;
    d.gamesIn24hour = 10;
    d.totalGamesCanPlay = 50;
    d.serverTime = "2026-05-01T12:00:00.000Z";
    d.endTime = "2026-05-03T00:00:00.000Z";
    const std::string ALL = "{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}";
    // Slot 3 is the 36 hours from serverTime to endTime, and slot 4 shows 2 for the same span.
    EXPECT_EQ(handler.FillRulesInfo(ALL, d), "10|10|-5|36|2|10|50|-5|-3") << "both switches off";
    handler.tournamentConditions = {true, true};
    // With both switches on only slots 0 and 2 change: 10 becomes 15 and -5 becomes -2.
    EXPECT_EQ(handler.FillRulesInfo(ALL, d), "15|10|-2|36|2|10|50|-5|-3");
    for (const char* broken : {"{9}", "{0", "points}", "{x}", "{{0}}"})
        EXPECT_EQ(handler.FillRulesInfo(broken, d), std::nullopt) << broken;
    d.endTime = "not a date";
    EXPECT_EQ(handler.FillRulesInfo("{3} hours", d), "0 hours") << "an unreadable date spans nothing";
}

// The bar is 1 minus deflection over maximum, held within 0 to 1: 0.25 of 0.5 gives 0.5, 0.7 of
// 0.5 gives 0 and -1 gives 1. A maximum of 0 has its own answers, 1 for no deflection and 0 for
// some.
TEST(StoreTest, AccuracyBars) {
    struct Case {
        float deflection, maximum, bar;
    } CASES[] = {
        {0, 0.5f, 1}, {0.25f, 0.5f, 0.5f}, {0.5f, 0.5f, 0}, {0.7f, 0.5f, 0}, {0, 0, 1}, {0.1f, 0, 0}, {-1, 0.5f, 1},
    };
    for (const Case& c : CASES)
        EXPECT_FLOAT_EQ(StoreProduct::AccuracyBar(c.deflection, c.maximum), c.bar) << c.deflection << "/" << c.maximum;
}

} // namespace
} // namespace Vantoro::Carrom
