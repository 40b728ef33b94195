/*
 * Packs typed fields into MessagePack bodies and reads them back in the same order. A writer
 * announces its item count first, then streams the values straight into its byte buffer. On the
 * way in, Open runs Scan over the raw bytes, decodes them into a zone only if that passes, and
 * checks the leading type number. Fields then hands out a FieldReader, a cursor over the decoded
 * items. The cursor borrows the zone's memory, so it and the readers Array makes from it must not
 * outlive the BodyReader.
 */
#include "platform/rooms/internal/Body.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace Rooms::internal {

namespace {

// Walks a body without building it: it counts the items its containers announce and the
// nesting, so that a body announcing more than its bytes hold is refused before decoding.
class Scan : public msgpack::null_visitor {
public:
    explicit Scan(size_t bytes) : _budget(bytes) {}

    bool start_array(uint32_t items) { return Enter(items); }
    bool end_array() { return Leave(); }
    // A pair is two items. The product is taken in 64 bits because 2^31 announced pairs would wrap
    // to 0 in 32 and pass the budget check.
    bool start_map(uint32_t pairs) { return Enter(uint64_t{pairs} * 2); }
    bool end_map() { return Leave(); }
    bool visit_ext(const char*, uint32_t) {
        _error = "an extension item";
        return false;
    }
    void parse_error(size_t, size_t) { _error = "not MessagePack"; }
    void insufficient_bytes(size_t, size_t) { _error = "the body ends inside an item"; }

    const std::string& Error() const { return _error; }

private:
    // Spends announced items from one budget for the whole body. Leave gives back the depth but
    // not the items, so nested containers cannot each claim the full size. For the 3 bytes 92 01
    // 02 the budget starts at 3 and the array leaves 1. Returning false stops msgpack's parser.
    bool Enter(uint64_t items) {
        if (++_depth > BodyReader::MaxDepth) {
            _error = "nested too deep";
            return false;
        }
        if (items > _budget) {
            _error = "a container announces more items than the body holds";
            return false;
        }
        _budget -= items;
        return true;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    uint64_t _budget;
    uint32_t _depth = 0;
    std::string _error;
};

// The first chunk of a body's zone. What a body decodes to (an object per item, each item
// announced taking a byte of the body at least, see Scan; a copy of its strings; the
// alignment of each) holds at most this many bytes per byte of the body, so a body fits its
// first chunk; msgpack's default chunk of 8 KiB made each message of a few dozen bytes take
// and give back a large block of the heap. (A zone grows past its first chunk if need be.)
size_t ZoneChunkBytes(size_t bodyBytes) {
    constexpr size_t PerByte = sizeof(msgpack::object) + 1 + MSGPACK_ZONE_ALIGN;
    // With a 24-byte object and 8-byte alignment this is 33 bytes per body byte: a 40-byte body
    // gets 1320 bytes, and from 249 bytes on the default chunk size is the cap.
    return std::min<size_t>(MSGPACK_ZONE_CHUNK_SIZE, bodyBytes * PerByte);
}

}  // namespace

BodyWriter::BodyWriter(MessageType type, uint32_t fields) : _packer(_sink) {
    _sink.Bytes.reserve(64);
    // The type is the array's first item, so the header counts one more than the fields. It goes
    // out before them, so exactly that many values must follow: two fields after a type of value 5
    // begin 93 05.
    _packer.pack_array(fields + 1);
    _packer.pack_uint8(static_cast<uint8_t>(type));
}

BodyWriter& BodyWriter::Int(int64_t value) {
    // The packer picks the shortest form and writes values from 0 up as unsigned integers, 200 as
    // cc c8, which is why FieldReader::Int accepts both integer kinds.
    _packer.pack_int64(value);
    return *this;
}

BodyWriter& BodyWriter::UInt(uint64_t value) {
    _packer.pack_uint64(value);
    return *this;
}

BodyWriter& BodyWriter::Bool(bool value) {
    if (value) {
        _packer.pack_true();
    } else {
        _packer.pack_false();
    }
    return *this;
}

BodyWriter& BodyWriter::Text(std::string_view value) {
    _packer.pack_str(static_cast<uint32_t>(value.size()));
    _packer.pack_str_body(value.data(), static_cast<uint32_t>(value.size()));
    return *this;
}

BodyWriter& BodyWriter::Bytes(std::span<const uint8_t> value) {
    _packer.pack_bin(static_cast<uint32_t>(value.size()));
    _packer.pack_bin_body(reinterpret_cast<const char*>(value.data()), static_cast<uint32_t>(value.size()));
    return *this;
}

// An empty vector still counts as a value: it goes out as c4 00 and none as c0, so the reader can
// tell them apart.
BodyWriter& BodyWriter::OptionalBytes(const std::optional<std::vector<uint8_t>>& value) {
    if (value) {
        return Bytes(*value);
    }
    _packer.pack_nil();
    return *this;
}

BodyWriter& BodyWriter::Array(uint32_t count) {
    _packer.pack_array(count);
    return *this;
}

BodyWriter& BodyWriter::Props(const Properties& properties) {
    _packer.pack_map(static_cast<uint32_t>(properties.size()));
    for (const auto& [key, value] : properties) {
        Text(key);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>) {
                    // Always as a msgpack float 32: the packer's pack_float writes a whole
                    // number as an integer, and the value would arrive as an int.
                    uint32_t bits = 0;
                    std::memcpy(&bits, &v, sizeof bits);
                    // Big-endian after the float 32 marker: 1.0f has the bits 3f800000 and becomes
                    // ca 3f 80 00 00. The packer buffers nothing itself, so writing to the sink
                    // directly keeps the order.
                    const char encoded[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24),
                                             static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                                             static_cast<char>(bits)};
                    _sink.write(encoded, sizeof encoded);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    _packer.pack_int32(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    Bool(v);
                } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
                    Bytes(v);
                } else {
                    Text(v);
                }
            },
            value);
    }
    return *this;
}

// The single gate for typed reads: it checks state, end and kind in that order, so an item past
// the end is never touched. On failure the cursor stays put and the reader remains failed.
const msgpack::object* FieldReader::Next(msgpack::type::object_type type) {
    if (!_ok || _next >= _count || _items[_next].type != type) {
        _ok = false;
        return nullptr;
    }
    return &_items[_next++];
}

int64_t FieldReader::Int() {
    // Zero and up decode as positive integers. One above the int64 maximum, such as 2^63, is not
    // consumed here; it falls through to the negative read, whose kind check fails the reader.
    if (_ok && _next < _count && _items[_next].type == msgpack::type::POSITIVE_INTEGER) {
        const uint64_t value = _items[_next].via.u64;
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            ++_next;
            return static_cast<int64_t>(value);
        }
    }
    const msgpack::object* item = Next(msgpack::type::NEGATIVE_INTEGER);
    return item != nullptr ? item->via.i64 : 0;
}

uint64_t FieldReader::UInt() {
    const msgpack::object* item = Next(msgpack::type::POSITIVE_INTEGER);
    return item != nullptr ? item->via.u64 : 0;
}

bool FieldReader::Bool() {
    const msgpack::object* item = Next(msgpack::type::BOOLEAN);
    return item != nullptr && item->via.boolean;
}

std::string FieldReader::Text() {
    const msgpack::object* item = Next(msgpack::type::STR);
    return item != nullptr ? std::string(item->via.str.ptr, item->via.str.size) : std::string();
}

std::vector<uint8_t> FieldReader::Bytes() {
    const msgpack::object* item = Next(msgpack::type::BIN);
    if (item == nullptr) {
        return {};
    }
    const auto* first = reinterpret_cast<const uint8_t*>(item->via.bin.ptr);
    return std::vector<uint8_t>(first, first + item->via.bin.size);
}

std::optional<std::vector<uint8_t>> FieldReader::OptionalBytes() {
    if (_ok && _next < _count && _items[_next].type == msgpack::type::NIL) {
        ++_next;
        return std::nullopt;
    }
    // On a failed reader this gives an empty vector, not nullopt, so only Ok() tells a failure
    // from real empty bytes.
    return Bytes();
}

// The parent moves past the whole array at once, and the returned reader has its own cursor and
// state. A failure inside it does not reach the parent, so both need checking.
FieldReader FieldReader::Array() {
    const msgpack::object* item = Next(msgpack::type::ARRAY);
    if (item == nullptr) {
        FieldReader failed;
        failed._ok = false;
        return failed;
    }
    return FieldReader(item->via.array.ptr, item->via.array.size);
}

Properties FieldReader::Props() {
    Properties properties;
    const msgpack::object* item = Next(msgpack::type::MAP);
    if (item == nullptr) {
        return properties;
    }
    for (uint32_t i = 0; i < item->via.map.size; ++i) {
        const msgpack::object& key = item->via.map.ptr[i].key;
        const msgpack::object& value = item->via.map.ptr[i].val;
        if (key.type != msgpack::type::STR) {
            _ok = false;
            return {};
        }
        std::string name(key.via.str.ptr, key.via.str.size);
        PropertyValue typed;
        switch (value.type) {
            // msgpack keeps a float 32 widened in its f64 member, so narrowing it again restores
            // the same value.
            case msgpack::type::FLOAT32: typed = static_cast<float>(value.via.f64); break;
            case msgpack::type::POSITIVE_INTEGER:
                // Properties hold 32-bit integers: 2147483647 passes, 2147483648 fails the reader
                // rather than wrapping to a negative number.
                if (value.via.u64 > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                    _ok = false;
                    return {};
                }
                typed = static_cast<int32_t>(value.via.u64);
                break;
            case msgpack::type::NEGATIVE_INTEGER:
                if (value.via.i64 < std::numeric_limits<int32_t>::min()) {
                    _ok = false;
                    return {};
                }
                typed = static_cast<int32_t>(value.via.i64);
                break;
            case msgpack::type::BOOLEAN: typed = value.via.boolean; break;
            case msgpack::type::BIN: {
                const auto* first = reinterpret_cast<const uint8_t*>(value.via.bin.ptr);
                typed = std::vector<uint8_t>(first, first + value.via.bin.size);
                break;
            }
            case msgpack::type::STR: typed = std::string(value.via.str.ptr, value.via.str.size); break;
            // Nil, float 64 and nested containers end here. The pairs read so far are discarded
            // with the failure.
            default: _ok = false; return {};
        }
        // A key that occurs twice keeps its last value.
        properties.insert_or_assign(std::move(name), std::move(typed));
    }
    return properties;
}

std::optional<BodyReader> BodyReader::Open(std::span<const uint8_t> bytes, std::string& error) {
    const char* data = reinterpret_cast<const char*>(bytes.data());
    Scan scan(bytes.size());
    size_t scanned = 0;
    if (bytes.empty() || !msgpack::parse(data, bytes.size(), scanned, scan)) {
        error = bytes.empty() ? "an empty body" : scan.Error().empty() ? "not MessagePack" : scan.Error();
        return std::nullopt;
    }
    // The parser succeeds as soon as one complete item is read: 91 05 c0 scans 2 of its 3 bytes,
    // and this check refuses the rest.
    if (scanned != bytes.size()) {
        error = "bytes after the body";
        return std::nullopt;
    }
    BodyReader reader;
    try {
        auto zone = std::make_unique<msgpack::zone>(ZoneChunkBytes(bytes.size()));
        size_t offset = 0;
        const msgpack::object object = msgpack::unpack(*zone, data, bytes.size(), offset);
        // The handle takes over the zone that holds the decoded items. The zone stays at its heap
        // address, so a FieldReader's pointers survive a move of the BodyReader.
        reader._handle = msgpack::object_handle(object, std::move(zone));
    } catch (const std::exception& e) {
        error = std::string("undecodable: ") + e.what();
        return std::nullopt;
    }
    const msgpack::object& body = reader._handle.get();
    // Works on the decoded value, so longer encodings pass too: dc 00 01 05 opens with type 5,
    // although PeekType gives 0 for it. Fields relies on the array not being empty.
    if (body.type != msgpack::type::ARRAY || body.via.array.size == 0 ||
        body.via.array.ptr[0].type != msgpack::type::POSITIVE_INTEGER || body.via.array.ptr[0].via.u64 > 255) {
        error = "not an array that begins with a type number";
        return std::nullopt;
    }
    reader._type = static_cast<uint8_t>(body.via.array.ptr[0].via.u64);
    return reader;
}

// Looks at two bytes and validates nothing else, so a nonzero answer does not mean Open will
// succeed. Bodies with 15 or more fields, or a type above 127, give 0, as does a type that is 0
// itself.
uint8_t BodyReader::PeekType(std::span<const uint8_t> bytes) {
    // A fixarray header (0x90 to 0x9f) with at least one item, then a positive fixint.
    if (bytes.size() >= 2 && bytes[0] > 0x90 && bytes[0] <= 0x9f && bytes[1] < 0x80) {
        return bytes[1];
    }
    return 0;
}

FieldReader BodyReader::Fields() const {
    const msgpack::object& body = _handle.get();
    // Skips the type item. A body of the type alone gives a reader that is Done at once, and each
    // call starts again from the first field.
    return FieldReader(body.via.array.ptr + 1, body.via.array.size - 1);
}

}  // namespace Rooms::internal
