#pragma once
// Localised texts of durations, times ago and times left, and a few date computations.
//
// Each unit word comes from the text tables, each text holding "{0}" for the number, so
// every language picks its own abbreviations and word order:
//
//   unit     short key           long key, singular   long key, plural
//   SECONDS  "Time.ShortSecond"  "Time.LongSecond"    "Time.LongSeconds"
//   MINUTES  "Time.ShortMinute"  "Time.LongMinute"    "Time.LongMinutes"
//   HOURS    "Time.ShortHour"    "Time.LongHour"      "Time.LongHours"
//   DAYS     "Time.ShortDay"     "Time.LongDay"       "Time.LongDays"
//   WEEKS    "Time.ShortWeek"    "Time.LongWeek"      "Time.LongWeeks"
//   MONTH    "Time.ShortMonth"   "Time.LongMonth"     "Time.LongMonths"
//
// and "Time.JustNow", "Time.Ago" ("{0}": a duration text), "Time.Left" (the same) and
// "Common.Ready". Numbers are written in the invariant culture; a unit outside the table
// gives the empty text, a key missing from the tables comes back as the key.
//
//   DateFormatterHelper::FormatDurationInSeconds(3725);   // "1h 2m 5s" with tables
//                                                          // {"Time.ShortHour": "{0}h", ...}
//
// Spans are tick counts (100 ns) with the usual components: whole days, and hours 0..23,
// minutes 0..59 and seconds 0..59 of the same sign as the span. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ListNotReleased.h"
#include "framework/data/TimeData.h"
#include "framework/data/TimeLength.h"
#include "framework/data/TimeUnit.h"
#include "platform/base/DateTime.h"

namespace Framework::Localization {

class DateFormatterHelper {
public:
    using TimeSpan = Data::TimeData::TimeSpan;

    // The unit's short text with the length in place of "{0}".
    static std::string GetShortLocalized(const Data::TimeLength& time);
    static std::string GetShortLocalized(float length, Data::TimeUnit unit);
    static std::string GetShortLocalized(std::int32_t length, Data::TimeUnit unit);
    static std::string GetShortLocalized(std::int64_t length, Data::TimeUnit unit);
    static std::string GetShortLocalized(std::string_view length, Data::TimeUnit unit);

    // The unit's long text: the singular key when the length, truncated towards zero, is 0
    // or 1 (so 1.5 is singular and -1 plural), the plural key otherwise. A text length must
    // be a number in the invariant culture (otherwise Base::FormatException).
    static std::string GetLongLocalized(const Data::TimeLength& time);
    static std::string GetLongLocalized(float length, Data::TimeUnit unit);
    static std::string GetLongLocalized(std::int32_t length, Data::TimeUnit unit);
    static std::string GetLongLocalized(std::string_view length, Data::TimeUnit unit);

    // The short texts of the days when at least 1, the hours when at least 1, the minutes
    // when at least 1, and the seconds when at least 1 and the duration is under ten hours
    // without days, joined by single spaces (the empty text when none is).
    static std::string FormatDuration(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                      std::int64_t seconds);
    // Days, hours and minutes of a total in minutes (no seconds).
    static std::string FormatDuration(std::int64_t totalInMinutes);
    // Hours (days folded into them), minutes and seconds of a total in seconds, each
    // truncated towards zero.
    static std::string FormatDurationInSeconds(double totalInSeconds);

    // How long ago `time` (taken as UTC) was by the device clock, both cut to the whole
    // minute: the days alone from one day on, else the hours (followed by a blank) and the
    // minutes, inside "Time.Ago"; "Time.JustNow" within the same minute or for a time to
    // come.
    static std::string FormatTimeAgo(const Base::DateTime& time);

    // Days and hours inside "Time.Left" from one day on; under a day the hours, the minutes
    // and the seconds plus one (a zero span shows one second); "Common.Ready" for a span
    // that shows nothing (a negative one).
    static std::string GetFormatedTimeLeft(TimeSpan timeLeft);
    // The time left from `startDate` to `endDate`; a time scale other than 1 multiplies the
    // span's milliseconds (truncated towards zero).
    static std::string GetFormatedTimeLeft(const Base::DateTime& endDate, const Base::DateTime& startDate,
                                           float timeScale);
    static std::string GetFormatedTimeLeft(const Base::DateTime& endDate, const Base::DateTime& startDate);
    // The time left from now on the trusted clock (its UTC time for a UTC end date, its
    // local time otherwise).
    static std::string GetFormatedTimeLeft(const Base::DateTime& endDate, float timeScale);
    static std::string GetFormatedTimeLeft(const Base::DateTime& endDate);

    // Midnight (unspecified kind) of the last day of `date`'s month that falls on the
    // weekday `dayOfWeek` (0 = Sunday, as Base::DateTime::DayOfWeek counts); a weekday
    // outside 0..6 is Base::ArgumentOutOfRangeException.
    static Base::DateTime GetLastDayOfTheMonth(const Base::DateTime& date, int dayOfWeek);
    // `date` moved by whole days, unspecified kind (Base::ArgumentOutOfRangeException
    // outside the date range).
    static Base::DateTime AddDays(const Base::DateTime& date, int daysToAdd);
    // Seconds, with fractions, since 1970-01-01 UTC; a local or unspecified date is taken
    // as local time.
    static double ToUnixTimeSeconds(const Base::DateTime& dateTime);

private:
    // The pieces of a time-left text, kept between calls so that they stop allocating.
    static ListNotReleased<std::string>& Tokens();
};

}  // namespace Framework::Localization
