/*
 * Converts between UTC milliseconds, date texts and calendar dates. The parsers check each field
 * by position and give no value for a malformed text or an impossible date. Day numbers serve both
 * the UTC conversion and the counting of days, so neither depends on the time zone; LocalDate is
 * where the zone comes in.
 */
#include "meta/DeviceTime.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace Vantoro::Carrom::DeviceTime {

namespace {

std::int64_t shift = 0;

// Checks the bounds itself and accepts digits alone, so a sign or a blank fails. On failure value
// may hold a partial number.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The month must be 1 to 12, which Valid tests first. 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

bool Valid(const Date& date) {
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

} // namespace

std::int64_t UtcMillis() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + shift;
}

void SetShift(std::int64_t millis) {
    shift = millis;
}

std::optional<std::int64_t> ParseUtc(std::string_view text) {
    Date date;
    int hour = 0, minute = 0, second = 0;
    if (!Digits(text, 0, 4, date.year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, date.month) ||
        text[7] != '-' || !Digits(text, 8, 2, date.day) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' ||
        !Digits(text, 17, 2, second))
        return std::nullopt;
    // Second 60 admits a leap second; 23:59:60 comes out as midnight of the next day.
    if (!Valid(date) || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    std::size_t at = 19;
    int millis = 0;
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        // Digits past the third are read but dropped, and missing ones are filled with zeros: ".5"
        // gives 500, ".123456" gives 123.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
            if (digits < 3)
                millis = millis * 10 + (text[at] - '0');
        if (digits == 0)
            return std::nullopt;
        for (; digits < 3; ++digits)
            millis *= 10;
    }
    if (at < text.size() && text[at] == 'Z')
        ++at;
    // Anything left over fails, so an offset such as "+02:00" is refused rather than read as UTC.
    if (at != text.size())
        return std::nullopt;
    return (DayNumber(date) * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second) * 1000 + millis;
}

Date LocalDate(std::int64_t utcMillis) {
    // Rounds down before 1970 too: -1 ms becomes second -1, not 0.
    std::time_t seconds = static_cast<std::time_t>(utcMillis / 1000 - (utcMillis % 1000 < 0 ? 1 : 0));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

// The civil-calendar day count of Howard Hinnant's algorithm.
std::int64_t DayNumber(const Date& date) {
    // The year is counted from March, which puts the leap day last. For 1970-01-01, y is 1969, era
    // 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 is 0.
    std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string DateText(const Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", date.year, date.month, date.day);
    return text;
}

// Reads the first ten characters and ignores the rest, so the midnight that DateText appends does
// no harm.
std::optional<Date> ParseDate(std::string_view text) {
    Date date;
    if (text.size() < 10 || !Digits(text, 0, 4, date.year) || text[4] != '-' || !Digits(text, 5, 2, date.month) ||
        text[7] != '-' || !Digits(text, 8, 2, date.day) || !Valid(date))
        return std::nullopt;
    return date;
}

} // namespace Vantoro::Carrom::DeviceTime
