#pragma once
// The device's wall clock and calendar, for what runs on dates rather than on game time: a tournament's countdown,
// which is measured against the back end's clock, and the daily reward, which counts calendar days in the device's
// own time zone (so a day with a daylight-saving change is still one day). Tests move the clock by a shift.
//
// Date-time texts of the back end read as "2026-05-01T12:00:00.000Z": the fraction and the zone letter may be
// missing, a "T" or a blank may part the date from the time, and a text without a zone is UTC.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantoro::Carrom::DeviceTime {

// Milliseconds since 1970 in UTC, as the device's clock says (plus the test shift).
std::int64_t UtcMillis();
// Moves the device's clock by this much; 0 puts it back.
void SetShift(std::int64_t millis);

std::optional<std::int64_t> ParseUtc(std::string_view text);

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
};

// The calendar date in the device's time zone at a moment.
Date LocalDate(std::int64_t utcMillis);
// Days since 1970-01-01 of a calendar date: two dates are that many calendar days apart, whatever the clocks did.
std::int64_t DayNumber(const Date& date);
// "2026-05-01 00:00:00", the form the reward keeps its dates in, and back.
std::string DateText(const Date& date);
std::optional<Date> ParseDate(std::string_view text);

} // namespace Vantoro::Carrom::DeviceTime
