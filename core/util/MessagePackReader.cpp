/*
 * Decodes MessagePack items from a byte span at a moving position. A read first takes the header
 * at _position, checks the kind and that the content is complete, and moves _position as its last
 * step, so a throw leaves the reader in place. PeekItem serves most reads: DecodeScalar builds
 * scalars straight from the bytes, while arrays and maps are measured by the scan, unpacked by
 * msgpack-cxx and copied into items by ToItem. The array and map length reads pass over the header
 * alone, and the caller then reads the elements with further calls.
 */
#include "core/util/MessagePackReader.h"

#include <bit>
#include <limits>
#include <string>
#include <utility>

#include "core/util/MessagePackException.h"
#include "core/util/internal/MessagePackScan.h"
#include "core/util/internal/MsgpackCxx.h"

namespace Varnok::Serialization {

namespace {

// ReadContainerHeader, ReadBytesOf and PeekKind cast a HeaderKind straight to an item Kind, so an
// enumerator that is added or moved must change in both enums.
static_assert(static_cast<int>(Internal::HeaderKind::Map) == static_cast<int>(MessagePackItem::Kind::Map) &&
                  static_cast<int>(Internal::HeaderKind::String) == static_cast<int>(MessagePackItem::Kind::String),
              "the scan's kinds are numbered as the item kinds");

// The item model of a decoded msgpack-cxx object (already checked by the scan, so its
// nesting is bounded).
MessagePackItem ToItem(const msgpack::object& o) {
    // Texts and bytes are copied out of the object, because the handle that owns it ends with
    // PeekItem. Arrays and maps call back into this function for each child.
    switch (o.type) {
        case msgpack::type::NIL: return MessagePackItem();
        case msgpack::type::BOOLEAN: return MessagePackItem::Bool(o.via.boolean);
        // Going through UInt makes equal values compare equal whatever their wire form: a 5
        // written as unsigned becomes the same Int as a 5 written as signed.
        case msgpack::type::POSITIVE_INTEGER: return MessagePackItem::UInt(o.via.u64);
        case msgpack::type::NEGATIVE_INTEGER: return MessagePackItem::Int(o.via.i64);
        // msgpack-cxx holds floats of both widths in f64, so one case serves them.
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return MessagePackItem::Float(o.via.f64);
        case msgpack::type::STR: return MessagePackItem::String(std::string(o.via.str.ptr, o.via.str.size));
        case msgpack::type::BIN: {
            const auto* first = reinterpret_cast<const std::uint8_t*>(o.via.bin.ptr);
            return MessagePackItem::Binary(MessagePackItem::Bytes(first, first + o.via.bin.size));
        }
        case msgpack::type::EXT: {
            // data() points after the type byte, and size does not count that byte.
            const auto* first = reinterpret_cast<const std::uint8_t*>(o.via.ext.data());
            return MessagePackItem::Extension(o.via.ext.type(), MessagePackItem::Bytes(first, first + o.via.ext.size));
        }
        case msgpack::type::ARRAY: {
            MessagePackItem::Items items;
            items.reserve(o.via.array.size);
            for (std::uint32_t i = 0; i < o.via.array.size; ++i) items.push_back(ToItem(o.via.array.ptr[i]));
            return MessagePackItem::Array(std::move(items));
        }
        case msgpack::type::MAP: {
            MessagePackItem::Pairs pairs;
            pairs.reserve(o.via.map.size);
            for (std::uint32_t i = 0; i < o.via.map.size; ++i)
                pairs.emplace_back(ToItem(o.via.map.ptr[i].key), ToItem(o.via.map.ptr[i].val));
            return MessagePackItem::Map(std::move(pairs));
        }
    }
    throw MessagePackException("The MessagePack data holds an item of an unknown kind.");
}

}  // namespace

// Returns the count and stops at the first element. For the bytes 92 01 02 the result is 2 and the
// position ends at 01, ready for the next read.
std::uint32_t MessagePackReader::ReadContainerHeader(bool map) {
    const Internal::ItemHeader h = Internal::ReadHeader(_bytes, _position);
    const Internal::HeaderKind wanted = map ? Internal::HeaderKind::Map : Internal::HeaderKind::Array;
    if (h.kind != wanted) ThrowUnexpected(map ? "a map" : "an array", static_cast<MessagePackItem::Kind>(h.kind));
    // The count is checked before the move, so a refused header can be looked at again from the
    // same position.
    Internal::CheckContainerCount(_bytes, _position, h);
    _position += h.headerSize;
    // The cast loses nothing: the format writes a container count in at most 32 bits.
    return static_cast<std::uint32_t>(h.count);
}

std::uint32_t MessagePackReader::ReadArrayLength() { return ReadContainerHeader(false); }

std::uint32_t MessagePackReader::ReadMapLength() { return ReadContainerHeader(true); }

// Gives the position after the item through `end` and leaves _position alone. Callers store `end`
// once they have accepted the kind, which is how a read of the wrong kind leaves the reader
// unmoved.
MessagePackItem MessagePackReader::PeekItem(std::size_t& end) const {
    const Internal::ItemHeader h = Internal::ReadHeader(_bytes, _position);
    // Scalars are decoded here, from their header alone; containers by msgpack-cxx.
    if (h.kind != Internal::HeaderKind::Array && h.kind != Internal::HeaderKind::Map) {
        const std::size_t left = Remaining();
        // The content is compared by subtraction, so that a huge size cannot wrap around in a sum;
        // the first test keeps that subtraction from going below zero. With A5 (a string of 5
        // bytes) and 4 bytes left, 5 > 4 - 1 and the item is refused.
        if (h.headerSize > left || h.contentSize > left - h.headerSize)
            throw MessagePackException("The MessagePack data ends inside the item at byte " + std::to_string(_position) + ".");
        end = _position + h.headerSize + static_cast<std::size_t>(h.contentSize);
        return DecodeScalar(h);
    }
    // The scan runs before anything is built, so the depth limit holds for the recursion in ToItem
    // as well.
    end = Internal::ItemEnd(_bytes, _position, kMaxDepth);
    const char* data = reinterpret_cast<const char*>(_bytes.data());
    std::size_t offset = _position;
    try {
        // The library gets the start of the whole data, with `end` as its length and `offset` as
        // the place to begin, so it sees nothing after this item. Where it leaves `offset` is not
        // used, since the scan has already set `end`.
        const msgpack::object_handle handle = msgpack::unpack(data, end, offset);
        return ToItem(handle.get());
    } catch (const msgpack::unpack_error& e) {
        // The scan has checked the item already; msgpack-cxx refusing it anyway is still a
        // failure of the data, reported in the same way.
        throw MessagePackException("The MessagePack item at byte " + std::to_string(_position) +
                                   " could not be read: " + e.what());
    }
}

// Needs the complete item inside _bytes: the reads below do no bounds checks of their own.
MessagePackItem MessagePackReader::DecodeScalar(const Internal::ItemHeader& h) const {
    const std::uint8_t marker = _bytes[_position];
    const std::uint8_t* content = _bytes.data() + _position + h.headerSize;
    const auto size = static_cast<std::size_t>(h.contentSize);
    auto bigEndian = [&] {
        std::uint64_t v = 0;
        // The first byte is the most significant: 01 2C gives 0x01 << 8 | 0x2C = 300.
        for (std::size_t i = 0; i < size; ++i) v = v << 8 | content[i];
        return v;
    };
    switch (h.kind) {
        case Internal::HeaderKind::Nil: return MessagePackItem();
        case Internal::HeaderKind::Bool: return MessagePackItem::Bool(marker == 0xC3);
        case Internal::HeaderKind::Int:
        // The marker, not the header kind, decides between signed and unsigned below.
        case Internal::HeaderKind::UInt: {
            // Small integers are their own marker: 07 is 7, and FF read as a signed byte is -1.
            // They have to be handled before bigEndian, as they have no content bytes.
            if (marker <= 0x7F) return MessagePackItem::Int(marker);
            if (marker >= 0xE0) return MessagePackItem::Int(static_cast<std::int8_t>(marker));
            const std::uint64_t v = bigEndian();
            if (marker >= 0xCC && marker <= 0xCF) return MessagePackItem::UInt(v);
            // 0xD0 to 0xD3: two's complement of `size` bytes.
            const unsigned shift = static_cast<unsigned>(64 - 8 * size);
            // Moves the sign bit up to bit 63 and shifts back arithmetically to spread it. D1 FF
            // 38 has size 2, so the shift is 48 and 0xFF38 becomes -200. Sizes 1 to 8 keep the
            // shift between 56 and 0.
            return MessagePackItem::Int(static_cast<std::int64_t>(v << shift) >> shift);
        }
        case Internal::HeaderKind::Float:
            // The 32-bit pattern must become a float first; widening that to double is exact.
            if (size == 4) return MessagePackItem::Float(std::bit_cast<float>(static_cast<std::uint32_t>(bigEndian())));
            return MessagePackItem::Float(std::bit_cast<double>(bigEndian()));
        case Internal::HeaderKind::String:
            return MessagePackItem::String(std::string(reinterpret_cast<const char*>(content), size));
        case Internal::HeaderKind::Binary: return MessagePackItem::Binary(MessagePackItem::Bytes(content, content + size));
        case Internal::HeaderKind::Extension:
            // The type code is the last byte of an extension header, directly before the content.
            return MessagePackItem::Extension(static_cast<std::int8_t>(content[-1]),
                                              MessagePackItem::Bytes(content, content + size));
        // Arrays and maps end here; PeekItem does not send them to this method.
        default: break;
    }
    throw MessagePackException("The MessagePack item at byte " + std::to_string(_position) + " is not a scalar.");
}

// The message reports _position, so callers must use this before they move it.
void MessagePackReader::ThrowUnexpected(const char* wanted, MessagePackItem::Kind found) const {
    throw MessagePackException(std::string("Expected ") + wanted + " at byte " + std::to_string(_position) +
                               " of the MessagePack data but found " + MessagePackItem::KindName(found) + ".");
}

// Nil counts as a successful read: it is consumed and gives no text, while an empty string item
// gives an empty text.
std::optional<std::string> MessagePackReader::ReadString() {
    std::size_t end = 0;
    MessagePackItem item = PeekItem(end);
    if (item.kind() == MessagePackItem::Kind::Nil) {
        _position = end;
        return std::nullopt;
    }
    if (item.kind() != MessagePackItem::Kind::String) ThrowUnexpected("a string", item.kind());
    _position = end;
    return item.AsString();
}

std::optional<std::span<const std::uint8_t>> MessagePackReader::ReadBytesOf(bool text) {
    const Internal::ItemHeader h = Internal::ReadHeader(_bytes, _position);
    if (h.kind == Internal::HeaderKind::Nil) {
        // Nil is a single byte with no content.
        ++_position;
        return std::nullopt;
    }
    const Internal::HeaderKind wanted = text ? Internal::HeaderKind::String : Internal::HeaderKind::Binary;
    if (h.kind != wanted) ThrowUnexpected(text ? "a string" : "a byte string", static_cast<MessagePackItem::Kind>(h.kind));
    if (h.contentSize > Remaining() - h.headerSize)
        throw MessagePackException("The MessagePack data ends inside the item at byte " + std::to_string(_position) + ".");
    // The span points into _bytes and copies nothing, unlike ReadString, which builds an item and
    // a new string.
    const std::span<const std::uint8_t> content = _bytes.subspan(_position + h.headerSize, static_cast<std::size_t>(h.contentSize));
    _position += h.headerSize + content.size();
    return content;
}

std::optional<std::string_view> MessagePackReader::ReadStringView() {
    const std::optional<std::span<const std::uint8_t>> content = ReadBytesOf(true);
    if (!content) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(content->data()), content->size());
}

std::optional<std::span<const std::uint8_t>> MessagePackReader::ReadBinaryView() { return ReadBytesOf(false); }

// Both integer kinds must be accepted, since a UInt item holds only values above the signed range:
// 300 arrives as an Int even when it was written unsigned.
std::uint64_t MessagePackReader::ReadUInt64() {
    std::size_t end = 0;
    const MessagePackItem item = PeekItem(end);
    std::uint64_t value = 0;
    if (item.kind() == MessagePackItem::Kind::UInt) {
        value = item.AsUInt();
    } else if (item.kind() == MessagePackItem::Kind::Int) {
        if (item.AsInt() < 0)
            throw MessagePackException("The MessagePack integer at byte " + std::to_string(_position) +
                                       " does not fit an unsigned 64-bit integer.");
        value = static_cast<std::uint64_t>(item.AsInt());
    } else {
        ThrowUnexpected("an integer", item.kind());
    }
    _position = end;
    return value;
}

bool MessagePackReader::ReadBoolean() {
    // A boolean is its marker alone, so one byte is taken, and the comparison uses the byte from
    // before the increment.
    if (!AtEnd() && (_bytes[_position] == 0xC2 || _bytes[_position] == 0xC3)) return _bytes[_position++] == 0xC3;
    std::size_t end = 0;
    // No boolean can reach this line. PeekItem either throws for unreadable data or supplies the
    // kind for the message.
    ThrowUnexpected("a boolean", PeekItem(end).kind());
}

std::int64_t MessagePackReader::ReadInt64() {
    std::size_t end = 0;
    const MessagePackItem item = PeekItem(end);
    // A UInt item is above the signed maximum by construction, so no comparison of the value is
    // needed.
    if (item.kind() == MessagePackItem::Kind::UInt)
        throw MessagePackException("The MessagePack integer at byte " + std::to_string(_position) +
                                   " does not fit a signed 64-bit integer.");
    if (item.kind() != MessagePackItem::Kind::Int) ThrowUnexpected("an integer", item.kind());
    _position = end;
    return item.AsInt();
}

double MessagePackReader::ReadDouble() {
    std::size_t end = 0;
    const MessagePackItem item = PeekItem(end);
    double value = 0;
    switch (item.kind()) {
        case MessagePackItem::Kind::Float: value = item.AsFloat(); break;
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        case MessagePackItem::Kind::Int: value = static_cast<double>(item.AsInt()); break;
        case MessagePackItem::Kind::UInt: value = static_cast<double>(item.AsUInt()); break;
        default: ThrowUnexpected("a number", item.kind());
    }
    _position = end;
    return value;
}

std::optional<bool> MessagePackReader::ReadNullableBool() {
    std::size_t end = 0;
    const MessagePackItem item = PeekItem(end);
    std::optional<bool> value;
    if (item.kind() == MessagePackItem::Kind::Bool)
        value = item.AsBool();
    else if (item.kind() != MessagePackItem::Kind::Nil)
        ThrowUnexpected("a boolean", item.kind());
    // Nil reaches this with `value` still empty and is consumed like a boolean.
    _position = end;
    return value;
}

MessagePackItem MessagePackReader::ReadItem() {
    std::size_t end = 0;
    MessagePackItem item = PeekItem(end);
    _position = end;
    return item;
}

// The end is tested first because indexing a span does no bounds check.
bool MessagePackReader::PeekIsNil() const { return !AtEnd() && _bytes[_position] == 0xC0; }

MessagePackItem::Kind MessagePackReader::PeekKind() const {
    const Internal::HeaderKind kind = Internal::ReadHeader(_bytes, _position).kind;
    // The header does not tell how large an unsigned value is, so every unsigned form is reported
    // as Int. An item holding 2^63 is therefore Int here but UInt from ReadItem, and ReadInt64
    // refuses it.
    return kind == Internal::HeaderKind::UInt ? MessagePackItem::Kind::Int : static_cast<MessagePackItem::Kind>(kind);
}

void MessagePackReader::Skip(std::uint64_t count) {
    // An item takes at least one byte, so a larger count cannot succeed and is refused before the
    // loop starts.
    if (count > Remaining())
        throw MessagePackException("Cannot pass over " + std::to_string(count) + " MessagePack items in the " +
                                   std::to_string(Remaining()) + " bytes left.");
    // The walk uses a local position: when a later item is malformed, the items already passed are
    // not consumed. A count of zero moves nothing.
    std::size_t position = _position;
    for (std::uint64_t i = 0; i < count; ++i) position = Internal::ItemEnd(_bytes, position, kMaxDepth);
    _position = position;
}

}  // namespace Varnok::Serialization
