#pragma once
// Optional time spans in backend MessagePack bodies: nil for none, else the total
// milliseconds (truncated toward zero) as an integer in its shortest form.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"

namespace Framework::Online {

// A length of time in 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

class TimeSpanFormatter {
public:
    static void Serialize(Varnok::Serialization::MessagePackWriter& writer, const std::optional<TimeSpan>& value);
    static std::optional<TimeSpan> Deserialize(Varnok::Serialization::MessagePackReader& reader);
};

}  // namespace Framework::Online
