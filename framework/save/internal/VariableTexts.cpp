/*
 * Turns a variable's value into the text that is saved, and reads saved dates back. Reading trims
 * the text, then tries the round-trip form and, if that fails, the general one. Both readers walk
 * the text with a single position that Digits and Eat move forward, then hand the parts to Make,
 * which checks their ranges before a date is built. Text that fits neither form gives an absent
 * result.
 */
#include "framework/save/internal/VariableTexts.h"

#include <cctype>
#include <cstdint>

#include "core/util/TypeHelper.h"
#include "platform/base/Culture.h"

namespace Framework::Save::Internal {

namespace {

// Reads exactly `count` digits (or, with count 0, one or more) at `at`.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value, std::size_t* read = nullptr) {
    std::size_t n = 0;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && (count == 0 || n < count)) {
        // A tenth digit is refused: nine digits reach 999,999,999 at most, which an int holds, so
        // the multiplication below can't overflow.
        if (n >= 9) return false;
        value = value * 10 + (text[at] - '0');
        ++at;
        ++n;
    }
    // The digit count keeps what the value loses: "05" and "5" both give 5, but differ as
    // fractions.
    if (read) *read = n;
    return count == 0 ? n > 0 : n == count;
}

// Moves `at` only on a match, so a caller can try several characters in turn at the same place.
bool Eat(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::optional<Base::DateTime> Make(int year, int month, int day, int hour, int minute, int second, std::int64_t ticks,
                                   Base::DateTimeKind kind) {
    // Year and month are checked before DaysInMonth is called with them. Digits never yields a
    // negative number, so the time parts need only an upper bound.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > Base::DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return Base::DateTime(year, month, day, hour, minute, second, 0, kind).AddTicks(ticks);
}

// yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|(+|-)hh:mm]
std::optional<Base::DateTime> ReadRoundTrip(std::string_view t) {
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(t, at, 4, year) || !Eat(t, at, '-') || !Digits(t, at, 2, month) || !Eat(t, at, '-') ||
        !Digits(t, at, 2, day) || !Eat(t, at, 'T') || !Digits(t, at, 2, hour) || !Eat(t, at, ':') ||
        !Digits(t, at, 2, minute) || !Eat(t, at, ':') || !Digits(t, at, 2, second))
        return std::nullopt;
    std::int64_t ticks = 0;
    if (Eat(t, at, '.')) {
        int fraction = 0;
        std::size_t read = 0;
        if (!Digits(t, at, 0, fraction, &read) || read > 7) return std::nullopt;
        // Scales the fraction to seven places, the last being one tick: ".05" reads as 5 from two
        // digits, and five multiplications by ten give 500,000 ticks.
        ticks = fraction;
        for (std::size_t i = read; i < 7; ++i) ticks *= 10;
    }
    if (at == t.size()) return Make(year, month, day, hour, minute, second, ticks, Base::DateTimeKind::Unspecified);
    if (Eat(t, at, 'Z')) {
        if (at != t.size()) return std::nullopt;
        return Make(year, month, day, hour, minute, second, ticks, Base::DateTimeKind::Utc);
    }
    // Noted before Eat moves past the sign.
    const bool negative = at < t.size() && t[at] == '-';
    if (!Eat(t, at, '+') && !Eat(t, at, '-')) return std::nullopt;
    int offsetHours, offsetMinutes;
    if (!Digits(t, at, 2, offsetHours) || !Eat(t, at, ':') || !Digits(t, at, 2, offsetMinutes) || at != t.size())
        return std::nullopt;
    // The wall time at that offset, as a local value of this device.
    std::optional<Base::DateTime> wall = Make(year, month, day, hour, minute, second, ticks, Base::DateTimeKind::Utc);
    if (!wall) return std::nullopt;
    const std::int64_t offset = (offsetHours * 60LL + offsetMinutes) * 60 * Base::DateTime::kTicksPerSecond;
    // UTC is the wall time less its offset: 12:30 at +02:00 gives 10:30, and 12:30 at -05:00 gives
    // 17:30.
    const std::int64_t utc = wall->Ticks() + (negative ? offset : -offset);
    // Near the ends of the calendar the offset can push the time out of range:
    // 0001-01-01T00:00:00+01:00 falls below zero ticks.
    if (utc < 0 || utc > Base::DateTime::kMaxTicks) return std::nullopt;
    return Base::DateTime(utc, Base::DateTimeKind::Utc).ToLocalTime();
}

// M/d/yyyy H:mm:ss[ AM| PM]
std::optional<Base::DateTime> ReadGeneral(std::string_view t) {
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(t, at, 0, month) || !Eat(t, at, '/') || !Digits(t, at, 0, day) || !Eat(t, at, '/') ||
        !Digits(t, at, 4, year) || !Eat(t, at, ' ') || !Digits(t, at, 0, hour) || !Eat(t, at, ':') ||
        !Digits(t, at, 2, minute) || !Eat(t, at, ':') || !Digits(t, at, 2, second))
        return std::nullopt;
    const std::string_view rest = t.substr(at);
    if (rest == " AM" || rest == " PM") {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (rest == " PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return Make(year, month, day, hour, minute, second, 0, Base::DateTimeKind::Unspecified);
}

}  // namespace

std::optional<std::string> VariableText(const Any& value) {
    if (!value.HasValue()) return std::nullopt;
    if (const std::string* text = value.TryGet<std::string>()) return *text;
    // Tested before the general conversion, so that a date is saved in the form ReadRoundTrip
    // reads.
    if (const Base::DateTime* date = value.TryGet<Base::DateTime>())
        return date->ToString("o", Base::Culture::Invariant());
    if (TypeHelper::IsConvertible(value.Type())) return TypeHelper::InvariantText(value);
    return value.ToString();
}

std::optional<Base::DateTime> ReadDateTime(std::string_view text) {
    const std::string_view t = Trim(text);
    // No text fits both forms: after the leading digits this one needs '-', the general one '/'.
    if (std::optional<Base::DateTime> date = ReadRoundTrip(t)) return date;
    return ReadGeneral(t);
}

}  // namespace Framework::Save::Internal
