#pragma once
// Reads the Protocol Buffers wire encoding from a byte span.
//
// Format: a message is a sequence of fields, each a header varint (field number << 3 | wire
// type) followed by its payload: a varint (wire type 0), 8 little-endian bytes (1), a
// length varint and that many bytes (2), or 4 little-endian bytes (5). Varints are base-128,
// least significant group first, at most 10 bytes.
//
// Bounds: the reader keeps the end of the current message. StartSubItem enters the
// length-delimited field just read (its length must fit in what is left of the current
// message) and EndSubItem leaves it; a sub-message must have been read to its end.
// ReadFieldHeader answers 0 at the end of the current message (or of the input).
//
// Failures: every length and varint is checked against the bytes left; malformed data, a
// payload of another wire type than the read asks for, and misuse throw ProtoException.
// Nothing is ever read outside the span. The reader allocates only for the strings and byte
// arrays it returns.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/data/proto/WireType.h"

namespace Framework::Data {

class ProtoReader {
public:
    // The bounds of the enclosing message, handed back to EndSubItem.
    struct SubItemToken {
        std::size_t outerEnd;
    };

    explicit ProtoReader(std::span<const std::uint8_t> data);

    // The next field's number, with its wire type in Wire(); 0 at the end of the current
    // message. A field number of 0 or a wire type outside 0-5 is an error.
    int ReadFieldHeader();
    // Reads the next header only when it carries `fieldNumber` (then true); otherwise the
    // position does not move.
    bool TryReadFieldHeader(int fieldNumber);
    int FieldNumber() const { return _field; }
    WireType Wire() const { return _wire; }
    // Skips the payload of the field whose header was read last, whatever its wire type.
    void SkipField();

    std::int32_t ReadInt32();
    // 0 or 1; anything else fails with "Unexpected boolean value".
    bool ReadBoolean();
    // 0 to 255.
    std::uint8_t ReadByte();
    float ReadSingle();
    double ReadDouble();
    std::string ReadString();
    // Appends the payload to `bytes`.
    void AppendBytes(std::vector<std::uint8_t>& bytes);

    SubItemToken StartSubItem();
    void EndSubItem(SubItemToken token);

    std::size_t Position() const { return _pos; }
    // The bytes left in the current message.
    std::size_t Remaining() const { return _end - _pos; }

private:
    std::uint64_t ReadVarint();
    void Expect(WireType wire) const;
    void Need(std::size_t count) const;
    // The length of a length-delimited payload, checked against the current message.
    std::size_t ReadLength();

    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
    std::size_t _end;
    int _field = 0;
    WireType _wire = WireType::None;
};

}  // namespace Framework::Data
