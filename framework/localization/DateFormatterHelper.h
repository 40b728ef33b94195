#pragma once
// Short localised texts of durations. Each unit word comes from the text tables under
// "Time.ShortSecond", "Time.ShortMinute", "Time.ShortHour", "Time.ShortDay",
// "Time.ShortWeek" and "Time.ShortMonth", each text holding "{0}" for the number, so every
// language picks its own abbreviations and word order.
//
//   DateFormatterHelper::FormatDurationInSeconds(3725);   // "1h 2m 5s" with tables
//                                                          // {"Time.ShortHour": "{0}h", ...}

#include <cstdint>
#include <string>

#include "framework/data/TimeUnit.h"

namespace Framework::Localization {

class DateFormatterHelper {
public:
    // The unit's short text with the length in place of "{0}"; the empty text for a unit
    // outside the table.
    static std::string GetShortLocalized(std::int64_t length, Data::TimeUnit unit);

    // The short texts of the days when at least 1, the hours when at least 1, the minutes
    // when at least 1, and the seconds when at least 1 and the duration is under ten hours
    // without days, joined by single spaces (the empty text when none is).
    static std::string FormatDuration(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                      std::int64_t seconds);
    // Hours (days folded into them), minutes and seconds of a total in seconds, each
    // truncated towards zero.
    static std::string FormatDurationInSeconds(double totalInSeconds);
};

}  // namespace Framework::Localization
