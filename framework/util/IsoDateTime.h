#pragma once
// Dates as ISO 8601 text on the wire, read and written the same way on every device
// (invariant culture): "2024-07-01T12:30:05Z", "2024-07-01T14:30:05.123+02:00".

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace Framework {

// The moment the text names, in UTC. A text without a zone designator is taken as UTC.
// None for anything else than "YYYY-MM-DD", optionally followed by "T" (or a space),
// "hh:mm[:ss[.fraction]]" and "Z" or "+hh:mm" / "-hh:mm" (or "+hhmm"), with valid fields.
std::optional<Base::DateTime> ParseIsoDateTime(std::string_view text);

// The round-trip form of the value in UTC: "2024-07-01T12:30:05.1230000Z".
std::string FormatIsoDateTime(const Base::DateTime& value);

// The form that keeps the value's kind, as saved data writes dates: the seconds, a fraction
// of up to seven digits without trailing zeros (none when it is zero), then "Z" for a UTC
// value, the UTC offset ("+01:00") for a local one and nothing for an unspecified one:
// "2024-07-01T12:30:05.123Z", "2024-07-01T14:30:05+02:00", "2024-07-01T12:30:05".
std::string FormatIsoDateTimeWithKind(const Base::DateTime& value);
// The same text appended to `out` (nothing allocated when it has room).
void AppendIsoDateTimeWithKind(std::string& out, const Base::DateTime& value);
// Reads what ParseIsoDateTime reads, in the kind the text names: UTC for "Z", local time for
// an offset, unspecified without a zone designator.
std::optional<Base::DateTime> ParseIsoDateTimeWithKind(std::string_view text);

}  // namespace Framework
