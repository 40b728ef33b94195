#include "framework/data/TimeSpanFormatter.h"

#include <limits>

#include "platform/base/Exception.h"

namespace Framework::Online {

void TimeSpanFormatter::Serialize(Varnok::Serialization::MessagePackWriter& writer, const std::optional<TimeSpan>& value) {
    if (!value) {
        writer.PackNil();
        return;
    }
    writer.PackInt64(std::chrono::duration_cast<std::chrono::milliseconds>(*value).count());
}

std::optional<TimeSpan> TimeSpanFormatter::Deserialize(Varnok::Serialization::MessagePackReader& reader) {
    if (reader.PeekIsNil()) {
        reader.Skip();
        return std::nullopt;
    }
    const std::int64_t ms = reader.ReadInt64();
    constexpr std::int64_t kTicksPerMs = 10000;
    if (ms > std::numeric_limits<std::int64_t>::max() / kTicksPerMs || ms < std::numeric_limits<std::int64_t>::min() / kTicksPerMs)
        throw Base::OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(ms * kTicksPerMs);
}

}  // namespace Framework::Online
