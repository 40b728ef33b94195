#pragma once
// A date and time as the platform keeps it: a count of 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar), up to 9999-12-31 23:59:59.9999999,
// with a kind that says whether it is UTC, local time or unspecified. A local value holds
// the local wall time; converting an unspecified value treats it as local, as the platform
// does.
//
// Text (ToString): a custom pattern of the letters
//   yyyy yy y  MMMM MMM MM M  dddd ddd dd d  HH H hh h  mm m  ss s  f..fffffff F..FFFFFFF
//   tt t  K  zzz zz z  '/' ':' (the culture's separators), 'quoted' or "quoted" text, \x
// or one standard letter: "d" short date, "T" long time, "G" general (short date, a blank,
// long time), "s" sortable (2024-07-01T12:30:05), "o" round trip
// (2024-07-01T12:30:05.1234567Z), "u" (2024-07-01 12:30:05Z). Another single letter raises
// FormatException. No format means "G".

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Base {

class Culture;

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10000;
    static constexpr std::int64_t kTicksPerSecond = 10000000;
    static constexpr std::int64_t kTicksPerDay = 864000000000;
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01
    static constexpr std::int64_t kMaxTicks = 3155378975999999999;       // 9999-12-31 23:59:59.9999999

    // The zero date, 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // Raises ArgumentOutOfRangeException for ticks outside [0, kMaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Raises ArgumentOutOfRangeException for a field out of its range or a day the month lacks.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1 = 1 January
    DateTime Date() const;  // midnight of the same day, same kind

    // Raise ArgumentOutOfRangeException when the result falls outside the range.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(std::int64_t ms) const;
    DateTime AddSeconds(double seconds) const;  // rounded to the nearest tick

    DateTime ToUniversalTime() const;  // a UTC value is returned as it is
    DateTime ToLocalTime() const;      // a local value is returned as it is
    // Milliseconds since 1970-01-01 UTC (floored); local and unspecified values are converted.
    std::int64_t ToUnixMs() const;
    static DateTime FromUnixMs(std::int64_t ms);  // a UTC value
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The text under the current culture ("G"), or with a format and a culture.
    std::string ToString() const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    // Compare the ticks only, whatever the kinds (as the platform does).
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Base
