#pragma once
// Dates as ISO 8601 text on the wire, read and written the same way on every device
// (invariant culture): "2024-07-01T12:30:05Z", "2024-07-01T14:30:05.123+02:00".

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace Framework::Online {

// The moment the text names, in UTC. A text without a zone designator is taken as UTC.
// None for anything else than "YYYY-MM-DD", optionally followed by "T" (or a space),
// "hh:mm[:ss[.fraction]]" and "Z" or "+hh:mm" / "-hh:mm" (or "+hhmm"), with valid fields.
std::optional<Base::DateTime> ParseIsoDateTime(std::string_view text);

// The round-trip form of the value in UTC: "2024-07-01T12:30:05.1230000Z".
std::string FormatIsoDateTime(const Base::DateTime& value);

}  // namespace Framework::Online
