/*
 * Encodes values as MessagePack by appending to one byte buffer, so the order of the calls is the
 * order of the data. Headers, integers, texts, byte strings and nil go through a msgpack-cxx
 * packer over a ByteSink, while booleans and floats are put together here. Nothing checks that a
 * header is followed by as many items as it announces; that is left to the caller.
 */
#include "core/util/MessagePackWriter.h"

#include <bit>
#include <utility>

#include "core/util/internal/MsgpackCxx.h"
#include "platform/base/Exception.h"

namespace Varnok::Serialization {

namespace {
// The stream msgpack-cxx's packer writes to: the writer's buffer.
struct ByteSink {
    // A reference to the writer's own buffer, so a sink is made for a single call and not kept.
    std::vector<std::uint8_t>& bytes;
    void write(const char* data, std::size_t size) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }
};

// The packer refers to the sink rather than copying it, so the caller's sink must live as long as
// the packer.
msgpack::packer<ByteSink> PackerOf(ByteSink& sink) { return msgpack::packer<ByteSink>(sink); }
}  // namespace

void MessagePackWriter::PackArrayHeader(std::uint32_t count) {
    ByteSink sink{_bytes};
    PackerOf(sink).pack_array(count);
}

void MessagePackWriter::PackMapHeader(std::uint32_t count) {
    ByteSink sink{_bytes};
    PackerOf(sink).pack_map(count);
}

void MessagePackWriter::PackString(std::string_view text) {
    // Checked before anything is written: the length is cast to 32 bits below, and a cut length
    // would not match the body.
    if (text.size() > 0xFFFFFFFFu) throw Base::ArgumentOutOfRangeException("text", "A MessagePack string holds at most 4 GiB.");
    ByteSink sink{_bytes};
    auto packer = PackerOf(sink);
    packer.pack_str(static_cast<std::uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

void MessagePackWriter::PackString(const char* text) {
    if (text == nullptr) {
        PackNil();
        return;
    }
    // The length is found by the terminating null, so a text with a null inside must come as a
    // string_view or std::string.
    PackString(std::string_view(text));
}

void MessagePackWriter::PackString(const std::optional<std::string>& text) {
    if (!text) {
        PackNil();
        return;
    }
    PackString(std::string_view(*text));
}

void MessagePackWriter::PackInt64(std::int64_t value) {
    ByteSink sink{_bytes};
    PackerOf(sink).pack_int64(value);
}

void MessagePackWriter::PackDouble(double value) {
    // msgpack-cxx writes whole doubles as integers (losing the sign of -0.0 and the float
    // kind); the format here is always the 64-bit float.
    auto bits = std::bit_cast<std::uint64_t>(value);
    std::uint8_t item[9];
    item[0] = 0xCB;
    // Filled from the back, lowest byte last, which gives big-endian order: 1.0 becomes CB 3F F0
    // and six zero bytes.
    for (int i = 8; i >= 1; --i, bits >>= 8) item[i] = static_cast<std::uint8_t>(bits & 0xFF);
    _bytes.insert(_bytes.end(), item, item + 9);
}

void MessagePackWriter::PackUInt64(std::uint64_t value) {
    ByteSink sink{_bytes};
    PackerOf(sink).pack_uint64(value);
}

void MessagePackWriter::PackBoolean(bool value) { _bytes.push_back(value ? 0xC3 : 0xC2); }

void MessagePackWriter::PackSingle(float value) {
    auto bits = std::bit_cast<std::uint32_t>(value);
    std::uint8_t item[5];
    item[0] = 0xCA;
    // Same order as in PackDouble: 1.0f becomes CA 3F 80 00 00.
    for (int i = 4; i >= 1; --i, bits >>= 8) item[i] = static_cast<std::uint8_t>(bits & 0xFF);
    _bytes.insert(_bytes.end(), item, item + 5);
}

void MessagePackWriter::PackBinary(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > 0xFFFFFFFFu) throw Base::ArgumentOutOfRangeException("bytes", "A MessagePack byte string holds at most 4 GiB.");
    ByteSink sink{_bytes};
    auto packer = PackerOf(sink);
    packer.pack_bin(static_cast<std::uint32_t>(bytes.size()));
    packer.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
}

// The span must not view this writer's own buffer, which may be reallocated by the insert.
void MessagePackWriter::PackRaw(std::span<const std::uint8_t> items) { _bytes.insert(_bytes.end(), items.begin(), items.end()); }

void MessagePackWriter::PackNil() {
    ByteSink sink{_bytes};
    PackerOf(sink).pack_nil();
}

// The buffer's room goes with the bytes, so a writer reused after this allocates again, unlike
// after Clear.
std::vector<std::uint8_t> MessagePackWriter::TakeBytes() { return std::exchange(_bytes, {}); }

}  // namespace Varnok::Serialization
