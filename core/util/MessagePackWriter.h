#pragma once
// Appends MessagePack items to a byte buffer, in the order of the calls. Headers only
// announce a count: the caller writes that many items (or, for a map, pairs) after them.
//
//   MessagePackWriter w;
//   w.PackArrayHeader(2);
//   w.PackString("hp");
//   w.PackInt64(40);           // written in its shortest form: 0x28
//   send(w.Bytes());

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Serialization {

class MessagePackWriter {
public:
    MessagePackWriter() = default;

    void PackArrayHeader(std::uint32_t count);
    void PackMapHeader(std::uint32_t count);
    // A UTF-8 text as a string item.
    void PackString(std::string_view text);
    void PackString(const std::string& text) { PackString(std::string_view(text)); }
    // nullptr and an absent text are written as nil.
    void PackString(const char* text);
    void PackString(const std::optional<std::string>& text);
    // The shortest integer form that holds the value.
    void PackInt64(std::int64_t value);
    // The shortest integer form that holds the value.
    void PackUInt64(std::uint64_t value);
    void PackBoolean(bool value);
    // Always the 64-bit float form.
    void PackDouble(double value);
    // Always the 32-bit float form.
    void PackSingle(float value);
    // A byte string (bin) item.
    void PackBinary(std::span<const std::uint8_t> bytes);
    void PackNil();
    // Bytes that already hold complete items (such as keys encoded once), copied as they are.
    void PackRaw(std::span<const std::uint8_t> items);

    // Forgets the written bytes but keeps the buffer's room, for a writer that is reused.
    void Clear() { _bytes.clear(); }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    // Hands the written bytes over; the writer is empty afterwards.
    std::vector<std::uint8_t> TakeBytes();

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Varnok::Serialization
