/*
 * Turns lengths, spans and dates into localised text: a number is first written out without regard
 * to the user's culture, then put into the text that the localization manager gives for the unit's
 * key. The duration and time-left functions cut a tick count or a total into components and build
 * their result from the short texts. The time-left overloads pass their work down to the one that
 * takes a span, which gathers its pieces in a single list shared by all calls. The functions at
 * the end are date arithmetic on ticks and produce no text.
 */
#include "framework/localization/DateFormatterHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/app/TrustedClock.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Parse.h"

namespace Framework::Localization {

namespace {

using Data::TimeUnit;

constexpr std::int64_t kTicksPerMinute = 60 * Base::DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

struct UnitKeys {
    const char* shortKey;
    const char* singular;
    const char* plural;
};

// The unit's number is the index, so the rows must stand in the order of the enum's values,
// counted from 0. A number outside the table gives null, which both callers turn into the empty
// text.
const UnitKeys* KeysOf(TimeUnit unit) {
    static constexpr UnitKeys keys[] = {
        {"Time.ShortSecond", "Time.LongSecond", "Time.LongSeconds"},
        {"Time.ShortMinute", "Time.LongMinute", "Time.LongMinutes"},
        {"Time.ShortHour", "Time.LongHour", "Time.LongHours"},
        {"Time.ShortDay", "Time.LongDay", "Time.LongDays"},
        {"Time.ShortWeek", "Time.LongWeek", "Time.LongWeeks"},
        {"Time.ShortMonth", "Time.LongMonth", "Time.LongMonths"},
    };
    const auto index = static_cast<std::int32_t>(unit);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(keys))) return nullptr;
    return &keys[index];
}

std::string Indexed(const char* key, const std::string& value) {
    return LocalizationManager::Instance()->GetIndexed(key, value);
}

std::string ShortText(const std::string& length, TimeUnit unit) {
    const UnitKeys* keys = KeysOf(unit);
    return keys == nullptr ? std::string() : Indexed(keys->shortKey, length);
}

// The singular form belongs to the lengths whose truncation towards zero is 0 or 1.
std::string LongText(double length, const std::string& text, TimeUnit unit) {
    const UnitKeys* keys = KeysOf(unit);
    if (keys == nullptr) return {};
    // The open interval picks the same lengths as truncation to 0 or 1 would: -0.5 and 1.99 are
    // singular, -1.0 and 2.0 plural. NaN fails both comparisons and so takes the plural.
    const bool singular = length > -1.0 && length < 2.0;
    return Indexed(singular ? keys->singular : keys->plural, text);
}

// std::to_string would write 1.5 as "1.500000", so a float goes through the invariant format
// instead.
std::string InvariantText(float value) { return Base::FormatWith(Base::Culture::Invariant(), "{0}", {value}); }

// A truncating conversion that saturates instead of overflowing (NaN gives 0).
std::int64_t Truncate(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double beyond the 64-bit range is undefined, so both limits lie a little inside it
    // (2^63 is about 9.22e18). The infinities end here too.
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// The components of a span, each truncated towards zero with the span's sign.
struct SpanParts {
    std::int64_t days, hours, minutes, seconds;
    // Division and remainder in C++ truncate towards zero, so a negative span gives components
    // that are zero or negative: -90 minutes becomes -1 hour and -30 minutes. The users of the
    // parts therefore test signs before showing a number.
    explicit SpanParts(std::int64_t ticks)
        : days(ticks / Base::DateTime::kTicksPerDay),
          hours(ticks / kTicksPerHour % 24),
          minutes(ticks / kTicksPerMinute % 60),
          seconds(ticks / Base::DateTime::kTicksPerSecond % 60) {}
};

std::string Join(const ListNotReleased<std::string>& pieces) {
    std::string text;
    for (int i = 0; i < pieces.size; ++i) {
        if (i > 0) text += ' ';
        text += pieces.buffer[i];
    }
    return text;
}

}  // namespace

// Built on the first call and handed out by reference, so it still holds the pieces of the
// previous text; whoever fills it must clear it first.
ListNotReleased<std::string>& DateFormatterHelper::Tokens() {
    static ListNotReleased<std::string> tokens;
    return tokens;
}

std::string DateFormatterHelper::GetShortLocalized(const Data::TimeLength& time) {
    return GetShortLocalized(time.length(), time.unit());
}

std::string DateFormatterHelper::GetShortLocalized(float length, TimeUnit unit) {
    return ShortText(InvariantText(length), unit);
}

std::string DateFormatterHelper::GetShortLocalized(std::int32_t length, TimeUnit unit) {
    return ShortText(std::to_string(length), unit);
}

std::string DateFormatterHelper::GetShortLocalized(std::int64_t length, TimeUnit unit) {
    return ShortText(std::to_string(length), unit);
}

// The text is inserted as it stands and is not parsed here, unlike in the long form.
std::string DateFormatterHelper::GetShortLocalized(std::string_view length, TimeUnit unit) {
    return ShortText(std::string(length), unit);
}

std::string DateFormatterHelper::GetLongLocalized(const Data::TimeLength& time) {
    return GetLongLocalized(time.length(), time.unit());
}

std::string DateFormatterHelper::GetLongLocalized(float length, TimeUnit unit) {
    return LongText(length, InvariantText(length), unit);
}

std::string DateFormatterHelper::GetLongLocalized(std::int32_t length, TimeUnit unit) {
    return LongText(length, std::to_string(length), unit);
}

std::string DateFormatterHelper::GetLongLocalized(std::string_view length, TimeUnit unit) {
    // The parsed value only chooses between singular and plural; the text shown is the caller's
    // own, so "1.50" stays "1.50".
    const double value = Base::ParseDouble(length, Base::Culture::Invariant());
    return LongText(value, std::string(length), unit);
}

// The components are taken as given and never carried over: 90 minutes shows as 90, not as an hour
// and a half.
std::string DateFormatterHelper::FormatDuration(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                                std::int64_t seconds) {
    std::string text;
    const auto add = [&text](std::int64_t length, TimeUnit unit) {
        if (!text.empty()) text += ' ';
        text += GetShortLocalized(length, unit);
    };
    if (days >= 1) add(days, TimeUnit::DAYS);
    if (hours >= 1) add(hours, TimeUnit::HOURS);
    if (minutes >= 1) add(minutes, TimeUnit::MINUTES);
    // With 9 hours the seconds still show, with 10 they are dropped.
    if (seconds >= 1 && hours <= 9 && days == 0) add(seconds, TimeUnit::SECONDS);
    return text;
}

// For 1530 minutes this gives 1 day, then 90 / 60 = 1 hour, then 30 minutes. A negative total
// gives no component of at least 1 and so the empty text.
std::string DateFormatterHelper::FormatDuration(std::int64_t totalInMinutes) {
    const std::int64_t days = totalInMinutes / 1440;
    const std::int64_t hours = (totalInMinutes - days * 1440) / 60;
    const std::int64_t minutes = totalInMinutes - days * 1440 - hours * 60;
    return FormatDuration(days, hours, minutes, 0);
}

std::string DateFormatterHelper::FormatDurationInSeconds(double totalInSeconds) {
    const double within = std::fmod(totalInSeconds, 86400.0);
    // The whole days come back as 24 hours each. For 90061 seconds `within` is 3661, so the hours
    // are 1.017 + 24, cut to 25, with 1 minute and 1 second left over. An infinite total makes
    // `within` NaN, and all three parts become 0.
    const std::int64_t hours = Truncate(within / 3600.0 + (totalInSeconds - within) / 86400.0 * 24.0);
    const std::int64_t minutes = Truncate(std::fmod(within / 60.0, 60.0));
    const std::int64_t seconds = Truncate(std::fmod(within, 60.0));
    return FormatDuration(0, hours, minutes, seconds);
}

std::string DateFormatterHelper::FormatTimeAgo(const Base::DateTime& time) {
    const std::int64_t now = Base::Clock::UtcNow().Ticks();
    // Both times are cut before the subtraction, so the text follows the minute shown on a clock:
    // from 12:00:59 to 12:01:01 counts as one minute, though two seconds passed.
    const SpanParts span(now - now % kTicksPerMinute - (time.Ticks() - time.Ticks() % kTicksPerMinute));
    std::string text;
    if (span.days >= 1) {
        text = GetShortLocalized(span.days, TimeUnit::DAYS);
    } else {
        if (span.hours > 0) text = GetShortLocalized(span.hours, TimeUnit::HOURS) + ' ';
        if (span.minutes > 0) text += GetShortLocalized(span.minutes, TimeUnit::MINUTES);
    }
    if (text.empty()) return LocalizationManager::Instance()->Get("Time.JustNow");
    return Indexed("Time.Ago", text);
}

std::string DateFormatterHelper::GetFormatedTimeLeft(TimeSpan timeLeft) {
    ListNotReleased<std::string>& tokens = Tokens();
    tokens.Clear();
    const SpanParts span(timeLeft.count());
    if (span.days > 0) tokens.Add(GetShortLocalized(span.days, TimeUnit::DAYS));
    if (span.hours > 0) tokens.Add(GetShortLocalized(span.hours, TimeUnit::HOURS));
    if (span.minutes > 0 && span.days == 0) tokens.Add(GetShortLocalized(span.minutes, TimeUnit::MINUTES));
    // Counting the started second as a whole one keeps a countdown from showing 0: 61.5 seconds
    // left reads as 1 minute and 2 seconds.
    if (span.seconds >= 0 && span.days == 0) tokens.Add(GetShortLocalized(span.seconds + 1, TimeUnit::SECONDS));
    if (span.days < 1) {
        if (tokens.size == 0) return LocalizationManager::Instance()->Get("Common.Ready");
        return Join(tokens);
    }
    return Indexed("Time.Left", Join(tokens));
}

std::string DateFormatterHelper::GetFormatedTimeLeft(const Base::DateTime& endDate, const Base::DateTime& startDate,
                                                     float timeScale) {
    TimeSpan span(endDate.Ticks() - startDate.Ticks());
    // A scale of exactly 1 skips the conversion, so the span keeps its ticks below a millisecond.
    if (timeScale != 1.0f) {
        // Whole milliseconds in 64 bits: a scaled span of more than 24 days stays right.
        const double ms = static_cast<double>(span.count()) / Base::DateTime::kTicksPerMillisecond * timeScale;
        // Clamping in milliseconds keeps the multiplication back to ticks inside 64 bits, even for
        // a huge or infinite scale. NaN counts as no time left. As an example, 90 minutes at a
        // scale of 0.5 become 2,700,000 ms, or 45 minutes.
        const double limit = static_cast<double>(Base::DateTime::kMaxTicks / Base::DateTime::kTicksPerMillisecond);
        span = TimeSpan(Truncate(std::isnan(ms) ? 0.0 : std::clamp(ms, -limit, limit)) *
                        Base::DateTime::kTicksPerMillisecond);
    }
    return GetFormatedTimeLeft(span);
}

std::string DateFormatterHelper::GetFormatedTimeLeft(const Base::DateTime& endDate, const Base::DateTime& startDate) {
    return GetFormatedTimeLeft(endDate, startDate, 1.0f);
}

std::string DateFormatterHelper::GetFormatedTimeLeft(const Base::DateTime& endDate, float timeScale) {
    TrustedClock* clock = TrustedClock::Instance();
    // The ticks are subtracted without any conversion, so now must be of the same kind as the end
    // date; mixing them would shift the result by the local UTC offset.
    const Base::DateTime now = endDate.Kind() == Base::DateTimeKind::Utc ? clock->NowUtc() : clock->Now();
    return GetFormatedTimeLeft(endDate, now, timeScale);
}

std::string DateFormatterHelper::GetFormatedTimeLeft(const Base::DateTime& endDate) {
    return GetFormatedTimeLeft(endDate, 1.0f);
}

Base::DateTime DateFormatterHelper::GetLastDayOfTheMonth(const Base::DateTime& date, int dayOfWeek) {
    // This must come before the loop, which would find no match for another number and walk out of
    // the month. In a month ending on a Wednesday (3), asking for Friday (5) takes five steps
    // back.
    if (dayOfWeek < 0 || dayOfWeek > 6) throw Base::ArgumentOutOfRangeException("dayOfWeek");
    Base::DateTime day(date.Year(), date.Month(), Base::DateTime::DaysInMonth(date.Year(), date.Month()));
    // Within a week of the month's end; a month of the first year always has one.
    while (day.DayOfWeek() != dayOfWeek) day = day.AddTicks(-Base::DateTime::kTicksPerDay);
    return day;
}

// Works on the tick count, so the time of day is kept and a negative number of days moves back.
Base::DateTime DateFormatterHelper::AddDays(const Base::DateTime& date, int daysToAdd) {
    return Base::DateTime(date.Ticks() + static_cast<std::int64_t>(daysToAdd) * Base::DateTime::kTicksPerDay);
}

double DateFormatterHelper::ToUnixTimeSeconds(const Base::DateTime& dateTime) {
    // The epoch is taken off in whole ticks before the division, so 15,000,000 ticks past it give
    // 1.5. Earlier dates give negative seconds.
    const std::int64_t ticks = dateTime.ToUniversalTime().Ticks() - Base::DateTime::kUnixEpochTicks;
    return static_cast<double>(ticks) / Base::DateTime::kTicksPerSecond;
}

}  // namespace Framework::Localization
