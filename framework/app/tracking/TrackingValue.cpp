/*
 * Turns an analytics value, or a whole property map, into JSON text appended to the caller's
 * string. AppendJson picks the form by the alternative the variant holds, and ToString reuses that
 * form and takes the quotes off. Seconds builds a tick count that AppendTimeSpan splits again,
 * both at 10,000,000 ticks per second.
 */
#include "framework/app/tracking/TrackingValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/base/Culture.h"

namespace Framework {

namespace {

void TrackingAppendNumber(std::string& out, double value) {
    // JSON has no literal for NaN or infinity, so both become null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void TrackingAppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void TrackingAppendDigits(std::string& out, std::int64_t value, int width) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Pads on the left up to the width: 5 at width 2 gives 05. A longer number is written in full.
    for (int pad = width - static_cast<int>(result.ptr - buffer); pad > 0; --pad) out += '0';
    out.append(buffer, result.ptr);
}

}  // namespace

TrackingValue TrackingValue::Seconds(double seconds) {
    const double whole = std::trunc(seconds);
    // For 2.5 the whole part is 2 and the rest 500 ms, which makes 25,000,000 ticks. Truncation
    // goes toward zero, so for -1.5 both parts are negative and add up correctly.
    const auto milliseconds = static_cast<std::int64_t>(std::trunc((seconds - whole) * 1000));
    return TimeSpan(static_cast<std::int64_t>(whole) * 10000000 + milliseconds * 10000);
}

void TrackingValue::AppendTimeSpan(std::string& out, TimeSpan value) {
    std::int64_t ticks = value.count();
    if (ticks < 0) {
        out += '-';
        ticks = -ticks;
    }
    constexpr std::int64_t perSecond = 10000000;
    const std::int64_t fraction = ticks % perSecond;
    std::int64_t seconds = ticks / perSecond;
    const std::int64_t days = seconds / 86400;
    seconds %= 86400;
    // 90061.5 seconds leave one day and 3661 seconds, written as 1.01:01:01.5000000.
    if (days > 0) {
        TrackingAppendInteger(out, days);
        out += '.';
    }
    TrackingAppendDigits(out, seconds / 3600, 2);
    out += ':';
    TrackingAppendDigits(out, seconds / 60 % 60, 2);
    out += ':';
    TrackingAppendDigits(out, seconds % 60, 2);
    if (fraction != 0) {
        out += '.';
        TrackingAppendDigits(out, fraction, 7);
    }
}

void TrackingValue::AppendJson(std::string& out) const {
    std::visit(
        [&out](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                TrackingAppendInteger(out, value);
            } else if constexpr (std::is_same_v<T, double>) {
                TrackingAppendNumber(out, value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendJsonString(out, value);
            } else if constexpr (std::is_same_v<T, Base::DateTime>) {
                AppendJsonString(out, value.ToString("o", Base::Culture::Invariant()));
            } else {
                // The alternative left is the time span; its text holds only digits and
                // punctuation, so it needs no escaping.
                out += '"';
                AppendTimeSpan(out, value);
                out += '"';
            }
        },
        _value);
}

std::string TrackingValue::ToString() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (IsNull()) return {};
    std::string out;
    AppendJson(out);
    // Only date-times and time spans arrive here quoted. Texts were returned above, before any
    // escaping could change them.
    if (out.size() >= 2 && out.front() == '"') return out.substr(1, out.size() - 2);
    return out;
}

void AppendTrackingJson(std::string& out, const TrackingProperties& properties) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : properties) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        value.AppendJson(out);
    }
    out += '}';
}

}  // namespace Framework
