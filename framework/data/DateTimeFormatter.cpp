/*
 * Writes and reads optional date-times as milliseconds from the Unix epoch. Anything finer than a
 * millisecond is lost in a round trip.
 */
#include "framework/data/DateTimeFormatter.h"

#include "platform/base/Exception.h"

namespace Framework::Online {

void DateTimeFormatter::Serialize(Varnok::Serialization::MessagePackWriter& writer, const std::optional<Base::DateTime>& value) {
    if (!value) {
        writer.PackNil();
        return;
    }
    // Integer division truncates toward zero, also before the epoch.
    writer.PackInt64((value->Ticks() - Base::DateTime::kUnixEpochTicks) / Base::DateTime::kTicksPerMillisecond);
}

std::optional<Base::DateTime> DateTimeFormatter::Deserialize(Varnok::Serialization::MessagePackReader& reader) {
    if (reader.PeekIsNil()) {
        // Peeking leaves the nil in the stream; without the skip the next read would meet it
        // again.
        reader.Skip();
        return std::nullopt;
    }
    const std::int64_t ms = reader.ReadInt64();
    constexpr std::int64_t kMaxMs = (Base::DateTime::kMaxTicks - Base::DateTime::kUnixEpochTicks) / Base::DateTime::kTicksPerMillisecond;
    constexpr std::int64_t kMinMs = -Base::DateTime::kUnixEpochTicks / Base::DateTime::kTicksPerMillisecond;
    // Checked before the multiplication below, which could overflow on a large input. The limits
    // are whole milliseconds cut toward zero, so the resulting ticks stay within 0 to kMaxTicks.
    if (ms > kMaxMs || ms < kMinMs)
        throw Base::ArgumentOutOfRangeException("ticks", "The date-time is outside the representable range.");
    return Base::DateTime(Base::DateTime::kUnixEpochTicks + ms * Base::DateTime::kTicksPerMillisecond, Base::DateTimeKind::Utc);
}

}  // namespace Framework::Online
