#pragma once
// Reads MessagePack items one after another, from bytes that the caller keeps alive (a span)
// or that the reader holds (a vector handed over). Reads
// work item by item, so a header may announce items that follow it loosely:
//
//   MessagePackReader r(bytes);
//   std::uint32_t n = r.ReadArrayLength();
//   for (std::uint32_t i = 0; i < n; ++i) { auto key = r.ReadString(); std::int64_t v = r.ReadInt64(); }
//
// Stored or downloaded data is never trusted: every read checks that the bytes hold a
// complete item of the kind asked for, a count is refused when it is larger than the bytes
// left (every element takes at least one byte), and items nested deeper than kMaxDepth
// levels are refused. A read that fails throws MessagePackException and leaves the reader
// where it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/MessagePackItem.h"

namespace Varnok::Serialization::Internal {
struct ItemHeader;
}

namespace Varnok::Serialization {

class MessagePackReader {
public:
    static constexpr int kMaxDepth = 64;

    // Reads bytes that must outlive the reader.
    explicit MessagePackReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    // Reads bytes handed over to the reader.
    explicit MessagePackReader(std::vector<std::uint8_t>&& bytes) : _owned(std::move(bytes)), _bytes(_owned) {}
    MessagePackReader(const MessagePackReader&) = delete;
    MessagePackReader& operator=(const MessagePackReader&) = delete;
    // A moved vector keeps its storage, so the view stays valid.
    MessagePackReader(MessagePackReader&&) noexcept = default;

    // The count of an array header; the elements follow as separate items.
    std::uint32_t ReadArrayLength();
    // The count of entries of a map header; each entry is a key item and a value item.
    std::uint32_t ReadMapLength();
    // A string item, or no text for nil.
    std::optional<std::string> ReadString();
    // A string item as a view of its UTF-8 bytes inside the data (valid as long as the data),
    // or no text for nil; builds nothing.
    std::optional<std::string_view> ReadStringView();
    // A byte-string item as a view of its bytes inside the data, or nothing for nil.
    std::optional<std::span<const std::uint8_t>> ReadBinaryView();
    // An integer item in the signed 64-bit range.
    std::int64_t ReadInt64();
    // An integer item in the unsigned 64-bit range.
    std::uint64_t ReadUInt64();
    // A boolean item.
    bool ReadBoolean();
    // A float item of either width, or an integer item, as a double.
    double ReadDouble();
    // A boolean item, or no value for nil.
    std::optional<bool> ReadNullableBool();
    // One complete item with everything nested in it.
    MessagePackItem ReadItem();
    // Whether the next item is nil (false at the end of the data); reads nothing.
    bool PeekIsNil() const;
    // The kind of the next item, from its header alone; reads nothing. At the end of the
    // data, or before a malformed header, a MessagePackException.
    MessagePackItem::Kind PeekKind() const;
    // Passes over `count` complete items.
    void Skip(std::uint64_t count = 1);

    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _bytes.size() - _position; }
    bool AtEnd() const { return _position >= _bytes.size(); }

private:
    std::uint32_t ReadContainerHeader(bool map);
    // The next item, decoded, with the position after it; the reader does not move.
    MessagePackItem PeekItem(std::size_t& end) const;
    // A scalar item at the position, already checked to be complete.
    MessagePackItem DecodeScalar(const Internal::ItemHeader& header) const;
    // The content of the string or byte-string item at the position (nothing for nil).
    std::optional<std::span<const std::uint8_t>> ReadBytesOf(bool text);
    [[noreturn]] void ThrowUnexpected(const char* wanted, MessagePackItem::Kind found) const;

    std::vector<std::uint8_t> _owned;
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

}  // namespace Varnok::Serialization
