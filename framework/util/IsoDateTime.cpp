/*
 * Turns ISO 8601 text into UTC ticks and writes dates back as text. The parser walks a single
 * index through the text, and both helpers advance it only on success; a value is built only once
 * the whole text has been consumed. The reader that keeps the kind runs this parser first, then
 * looks at the text again to choose the kind. The matching writer produces its digits directly,
 * without a format string.
 */
#include "framework/util/IsoDateTime.h"

#include <cstdint>

#include "platform/base/Culture.h"

namespace Framework {

namespace {

// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, std::size_t& at, int digits, int& value) {
    // The length is tested up front, so the loop never reads past the end. A failure can leave
    // `value` partly filled, but `at` stays where it was.
    if (at + static_cast<std::size_t>(digits) > text.size()) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[at + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += static_cast<std::size_t>(digits);
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<Base::DateTime> ParseIsoDateTime(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, 2, day))
        return std::nullopt;
    // The month is checked before the day because `DaysInMonth` needs a month from 1 to 12;
    // short-circuiting keeps a bad one from reaching it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > Base::DateTime::DaysInMonth(year, month))
        return std::nullopt;
    std::int64_t fractionTicks = 0;
    std::int64_t offsetMinutes = 0;
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
        ++at;
        if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute))
            return std::nullopt;
        if (at < text.size() && text[at] == ':') {
            ++at;
            if (!ReadNumber(text, at, 2, second)) return std::nullopt;
            if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
                ++at;
                std::int64_t scale = Base::DateTime::kTicksPerSecond;
                const std::size_t first = at;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    // Each digit is worth a tenth of the one before: ".123" adds 1000000, 200000
                    // and 30000 ticks, 1230000 in all. From the eighth digit on the scale is 0, so
                    // further digits are accepted but dropped, not rounded.
                    scale /= 10;
                    fractionTicks += (text[at] - '0') * scale;
                    ++at;
                }
                // A separator with no digit after it, as in "12:30:05.", is refused.
                if (at == first) return std::nullopt;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (at < text.size()) {
            const char sign = text[at++];
            if (sign == 'Z') {
                if (at != text.size()) return std::nullopt;
            } else if (sign == '+' || sign == '-') {
                int offsetHours = 0, offsetRest = 0;
                if (!ReadNumber(text, at, 2, offsetHours)) return std::nullopt;
                if (at < text.size() && text[at] == ':') ++at;
                if (!ReadNumber(text, at, 2, offsetRest) || at != text.size()) return std::nullopt;
                if (offsetHours > 14 || offsetRest > 59) return std::nullopt;
                offsetMinutes = (sign == '+' ? 1 : -1) * (offsetHours * 60 + offsetRest);
            } else {
                return std::nullopt;
            }
        }
    }
    const Base::DateTime local(year, month, day, hour, minute, second, 0, Base::DateTimeKind::Utc);
    // The offset says how far the written time is ahead of UTC, so it is subtracted:
    // "14:30:05+02:00" gives 120 minutes and becomes 12:30:05 UTC.
    const std::int64_t ticks =
        local.Ticks() + fractionTicks - offsetMinutes * 60 * Base::DateTime::kTicksPerSecond;
    // An offset can push a valid date out of range: "0001-01-01T00:00+01:00" would fall an hour
    // before tick 0.
    if (ticks < 0 || ticks > Base::DateTime::kMaxTicks) return std::nullopt;
    return Base::DateTime(ticks, Base::DateTimeKind::Utc);
}

std::string FormatIsoDateTime(const Base::DateTime& value) {
    return value.ToUniversalTime().ToString("o", Base::Culture::Invariant());
}

namespace {

// Expects `n` from 0 to 99; a larger value would yield a character that is not a digit. That is
// why the year is written in two halves, 2024 as 20 and 24.
void AppendTwoDigits(std::string& out, std::int64_t n) {
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

}  // namespace

std::string FormatIsoDateTimeWithKind(const Base::DateTime& value) {
    std::string out;
    AppendIsoDateTimeWithKind(out, value);
    return out;
}

void AppendIsoDateTimeWithKind(std::string& out, const Base::DateTime& value) {
    // The sortable form ("s"): yyyy-MM-ddTHH:mm:ss.
    const int year = value.Year();
    AppendTwoDigits(out, year / 100);
    AppendTwoDigits(out, year % 100);
    out += '-';
    AppendTwoDigits(out, value.Month());
    out += '-';
    AppendTwoDigits(out, value.Day());
    out += 'T';
    AppendTwoDigits(out, value.Hour());
    out += ':';
    AppendTwoDigits(out, value.Minute());
    out += ':';
    AppendTwoDigits(out, value.Second());
    std::int64_t fraction = value.Ticks() % Base::DateTime::kTicksPerSecond;
    if (fraction != 0) {
        char digits[7];
        // Filled from the last digit to the first, which keeps leading zeros: 1230000 ticks become
        // "1230000", then ".123" after trimming. The trimming loop needs no lower bound because a
        // nonzero fraction has a nonzero digit.
        for (int i = 6; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
        std::size_t length = 7;
        while (digits[length - 1] == '0') --length;
        out += '.';
        out.append(digits, length);
    }
    if (value.Kind() == Base::DateTimeKind::Utc) {
        out += 'Z';
    } else if (value.Kind() == Base::DateTimeKind::Local) {
        // The offset is the local ticks minus the UTC ticks, in whole minutes. The sign is written
        // separately so that division and remainder work on a positive number: -90 gives "-01:30".
        const std::int64_t minutes =
            (value.Ticks() - value.ToUniversalTime().Ticks()) / (60 * Base::DateTime::kTicksPerSecond);
        out += minutes < 0 ? '-' : '+';
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        AppendTwoDigits(out, magnitude / 60);
        out += ':';
        AppendTwoDigits(out, magnitude % 60);
    }
}

std::optional<Base::DateTime> ParseIsoDateTimeWithKind(std::string_view text) {
    const std::optional<Base::DateTime> utc = ParseIsoDateTime(text);
    if (!utc) return std::nullopt;
    const std::size_t time = text.find_first_of("T ");
    // The search starts at the time separator because the date's own dashes would otherwise look
    // like an offset sign. A text with only a date has no separator and so counts as having no
    // zone.
    const bool zoned = time != std::string_view::npos && text.find_first_of("Z+-", time) != std::string_view::npos;
    // The ticks are kept as parsed, so the clock time stays exactly as written and only the kind
    // changes.
    if (!zoned) return Base::DateTime(utc->Ticks(), Base::DateTimeKind::Unspecified);
    if (text.back() == 'Z') return utc;
    return utc->ToLocalTime();
}

}  // namespace Framework
