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
    // Always the 64-bit float form.
    void PackDouble(double value);
    void PackNil();

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    // Hands the written bytes over; the writer is empty afterwards.
    std::vector<std::uint8_t> TakeBytes();

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Varnok::Serialization
