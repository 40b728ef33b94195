#include "core/util/PackerUtils.h"

#include <string>

#include "core/util/MessagePackException.h"

namespace Varnok::Serialization {

const Base::DateTime PackerUtils::EPOCH_DATETIME(Base::DateTime::kUnixEpochTicks, Base::DateTimeKind::Utc);

namespace {

std::array<std::uint8_t, 16> Reorder(std::span<const std::uint8_t> bytes, const int (&order)[16], const char* paramName) {
    if (bytes.size() < 16) throw Base::ArgumentException("A GUID needs 16 bytes.", paramName);
    std::array<std::uint8_t, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = bytes[order[i]];
    return out;
}

std::int64_t LittleEndian64(const std::uint8_t* bytes) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | bytes[i];
    return static_cast<std::int64_t>(v);
}

void PutLittleEndian64(std::uint8_t* bytes, std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i, v >>= 8) bytes[i] = static_cast<std::uint8_t>(v & 0xFF);
}

// The milliseconds from the epoch that a date-time can hold.
constexpr std::int64_t kMinMillis = -(Base::DateTime::kUnixEpochTicks / Base::DateTime::kTicksPerMillisecond);
constexpr std::int64_t kMaxMillis =
    (Base::DateTime::kMaxTicks - Base::DateTime::kUnixEpochTicks) / Base::DateTime::kTicksPerMillisecond;

}  // namespace

std::array<std::uint8_t, 16> PackerUtils::MakeCrossPlatformGuid(std::span<const std::uint8_t> platformGuid) {
    static constexpr int order[16] = {6, 7, 4, 5, 0, 1, 2, 3, 15, 14, 13, 12, 11, 10, 9, 8};
    return Reorder(platformGuid, order, "platformGuid");
}

std::array<std::uint8_t, 16> PackerUtils::MakePlatformGuid(std::span<const std::uint8_t> crossPlatformGuid) {
    static constexpr int order[16] = {4, 5, 6, 7, 2, 3, 0, 1, 15, 14, 13, 12, 11, 10, 9, 8};
    return Reorder(crossPlatformGuid, order, "crossPlatformGuid");
}

void PackerUtils::PackGuid(MessagePackWriter& writer, const Framework::Guid& guid) {
    const std::array<std::uint8_t, 16> cross = MakeCrossPlatformGuid(guid.ToByteArray());
    writer.PackArrayHeader(2);
    writer.PackInt64(LittleEndian64(cross.data()));
    writer.PackInt64(LittleEndian64(cross.data() + 8));
}

std::optional<Framework::Guid> PackerUtils::UnpackGuid(MessagePackReader& reader) {
    const std::uint32_t n = reader.ReadArrayLength();
    if (n < 2) {
        reader.Skip(n);
        return std::nullopt;
    }
    const std::int64_t high = reader.ReadInt64();
    const std::int64_t low = reader.ReadInt64();
    reader.Skip(n - 2);
    std::array<std::uint8_t, 16> cross{};
    PutLittleEndian64(cross.data(), high);
    PutLittleEndian64(cross.data() + 8, low);
    return Framework::Guid(MakePlatformGuid(cross));
}

Base::DateTime PackerUtils::DateTimeFromMillis(std::int64_t ms) { return EPOCH_DATETIME.AddMilliseconds(ms); }

void PackerUtils::PackDateTime(MessagePackWriter& writer, const Base::DateTime& dateTime) {
    // Integer division truncates toward zero, also before the epoch.
    writer.PackInt64((dateTime.Ticks() - Base::DateTime::kUnixEpochTicks) / Base::DateTime::kTicksPerMillisecond);
}

Base::DateTime PackerUtils::UnpackDateTime(MessagePackReader& reader) {
    if (reader.PeekIsNil()) {
        reader.ReadItem();
        return EPOCH_DATETIME;
    }
    const std::size_t at = reader.Position();
    const std::int64_t ms = reader.ReadInt64();
    if (ms < kMinMillis || ms > kMaxMillis)
        throw MessagePackException("The MessagePack date-time at byte " + std::to_string(at) + " (" +
                                   std::to_string(ms) + " ms from 1970) is outside the range of dates.");
    return DateTimeFromMillis(ms);
}

}  // namespace Varnok::Serialization
