#pragma once
// One property value of an analytics event, and the JSON text of a property map as the
// analytics manager sends it: every entry written, numbers and booleans as JSON numbers and
// booleans, texts as strings, enumeration values as their integers, date-times as ISO 8601
// text ("2024-03-05T07:08:09.0000000Z"), time spans as "[-][d.]hh:mm:ss[.fffffff]" (the
// fraction, seven digits, only when there is one), and none as null.
//
//   TrackingProperties properties;
//   properties.Set("level", 3);
//   properties.Set("duration", TrackingValue::Seconds(2.5));   // "00:00:02.5000000"
//   std::string text;
//   AppendTrackingJson(text, properties);                     // {"level":3,"duration":...}
//
// The writer appends to the caller's text, so a reused buffer allocates nothing once warm.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/util/Dictionary.h"
#include "core/util/JsonText.h"
#include "framework/data/TimeSpanFormatter.h"
#include "platform/base/DateTime.h"

namespace Framework {

class TrackingValue {
public:
    using TimeSpan = Online::TimeSpan;

    TrackingValue() = default;
    TrackingValue(std::nullptr_t) {}
    TrackingValue(bool value) : _value(value) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    TrackingValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    template <class T>
        requires std::is_enum_v<T>
    TrackingValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    TrackingValue(double value) : _value(value) {}
    TrackingValue(float value) : _value(static_cast<double>(value)) {}
    TrackingValue(const char* value) {
        if (value != nullptr) _value = std::string(value);
    }
    TrackingValue(std::string value) : _value(std::move(value)) {}
    TrackingValue(std::string_view value) : _value(std::string(value)) {}
    TrackingValue(Base::DateTime value) : _value(value) {}
    TrackingValue(TimeSpan value) : _value(value) {}

    // A time span of the seconds with millisecond precision (whole seconds plus the
    // milliseconds of the fraction, truncated).
    static TrackingValue Seconds(double seconds);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    // The value's JSON form appended to `out`.
    void AppendJson(std::string& out) const;
    // The plain text ("" for none; numbers as in JSON; texts as they are).
    std::string ToString() const;

    // "[-][d.]hh:mm:ss[.fffffff]".
    static void AppendTimeSpan(std::string& out, TimeSpan value);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Base::DateTime, TimeSpan> _value;
};

using TrackingProperties = Dictionary<std::string, TrackingValue>;

// The map as one compact JSON object, in its order, appended to `out`.
void AppendTrackingJson(std::string& out, const TrackingProperties& properties);

}  // namespace Framework
