#pragma once
// Optional date-times in backend MessagePack bodies: nil for none, else the milliseconds from
// 1970-01-01 00:00:00 UTC (the value's ticks taken as UTC whatever its kind, truncated toward
// zero) as an integer in its shortest form. Read values are UTC.

#include <optional>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

class DateTimeFormatter {
public:
    static void Serialize(Varnok::Serialization::MessagePackWriter& writer, const std::optional<Base::DateTime>& value);
    // A value outside the representable range is an ArgumentOutOfRangeException.
    static std::optional<Base::DateTime> Deserialize(Varnok::Serialization::MessagePackReader& reader);
};

}  // namespace Framework::Online
