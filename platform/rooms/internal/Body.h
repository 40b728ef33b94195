#pragma once
// A message body (see Wire.h): BodyWriter packs one, BodyReader checks and opens one.
//
// Bodies come from peers and are never trusted. Open accepts exactly one MessagePack array
// that fills the bytes, nested at most MaxDepth levels, without extension items, whose
// containers announce no more items than the bytes can hold (so decoding never allocates
// more than a small multiple of the body's size), and whose first item is a type number
// (0 to 255). Reading fields is safe and sticky, like a bit stream: a field of the wrong
// kind, or one past the end, fails the reader, later reads give empty values, and Ok()
// says whether everything read was there and of its kind.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/Properties.h"
#include "platform/rooms/internal/MsgpackCxx.h"
#include "platform/rooms/internal/Wire.h"

namespace Rooms::internal {

class BodyWriter {
public:
    // A body of the type with `fields` fields after it.
    BodyWriter(MessageType type, uint32_t fields);

    BodyWriter& Int(int64_t value);
    BodyWriter& UInt(uint64_t value);
    BodyWriter& Bool(bool value);
    BodyWriter& Text(std::string_view value);
    BodyWriter& Bytes(std::span<const uint8_t> value);
    // Bytes, or nil for none.
    BodyWriter& OptionalBytes(const std::optional<std::vector<uint8_t>>& value);
    // An array header: its `count` items follow.
    BodyWriter& Array(uint32_t count);
    BodyWriter& Props(const Properties& properties);

    std::vector<uint8_t> Take() { return std::move(_sink.Bytes); }

private:
    struct Sink {
        std::vector<uint8_t> Bytes;
        void write(const char* data, size_t size) {
            if (size == 0) {
                return;  // an empty text or byte string (data may then be null)
            }
            const size_t at = Bytes.size();
            Bytes.resize(at + size);
            std::memcpy(Bytes.data() + at, data, size);
        }
    };
    Sink _sink;
    msgpack::packer<Sink> _packer;
};

class FieldReader {
public:
    FieldReader() = default;
    FieldReader(const msgpack::object* items, uint32_t count) : _items(items), _count(count) {}

    int64_t Int();
    uint64_t UInt();
    bool Bool();
    std::string Text();
    std::vector<uint8_t> Bytes();
    std::optional<std::vector<uint8_t>> OptionalBytes();
    // The items of an array field.
    FieldReader Array();
    // A map of text keys to typed values (a value of another kind fails the reader).
    Properties Props();

    // Fails the reader (a field that was there but out of its range).
    void Fail() { _ok = false; }
    // Items not read yet.
    uint32_t Remaining() const { return _ok ? _count - _next : 0; }
    bool Ok() const { return _ok; }
    // Everything was read, nothing was left over.
    bool Done() const { return _ok && _next == _count; }

private:
    const msgpack::object* Next(msgpack::type::object_type type);

    const msgpack::object* _items = nullptr;
    uint32_t _count = 0;
    uint32_t _next = 0;
    bool _ok = true;
};

class BodyReader {
public:
    static constexpr uint32_t MaxDepth = 6;

    // The body in the bytes, or empty with the reason.
    static std::optional<BodyReader> Open(std::span<const uint8_t> bytes, std::string& error);
    // The type number of a body whose array and type are in their short forms, without
    // reading the rest (what every message of Wire.h looks like); else 0.
    static uint8_t PeekType(std::span<const uint8_t> bytes);

    // The type number (maybe one no message has).
    uint8_t Type() const { return _type; }
    // The fields after the type.
    FieldReader Fields() const;

private:
    msgpack::object_handle _handle;
    uint8_t _type = 0;
};

}  // namespace Rooms::internal
