#pragma once
// Reads the Protocol Buffers wire encoding from a byte span.
//
// Format: a message is a sequence of fields, each a header varint (field number << 3 | wire
// type) followed by its payload: a varint (wire type 0), 8 little-endian bytes (1), a
// length varint and that many bytes (2), or 4 little-endian bytes (5). Varints are base-128,
// least significant group first, at most 10 bytes. A group (wire type 3, its fields, then
// wire type 4 under the same field number) is read only to be skipped: SkipField passes over
// the whole group with the groups nested in it.
//
// Bounds: the reader keeps the end of the current message. StartSubItem enters the
// length-delimited field just read (its length must fit in what is left of the current
// message) and EndSubItem leaves it; a sub-message must have been read to its end.
// ReadFieldHeader answers 0 at the end of the current message (or of the input).
// Depth: every sub-message entered and every group skipped is one level; a level beyond the
// reader's bound (ProtoSettings::MaxDepth unless given) fails with "Message nested deeper
// than <bound> levels at position <n>" (or "Group nested ..."). Skipping walks groups
// without recursion.
//
// Failures: every length and varint is checked against the bytes left; malformed data, a
// payload of another wire type than the read asks for, a group without its end (or ended
// under another field number), an end of group without its start, input nested deeper than
// the bound, and misuse throw ProtoException.
// Nothing is ever read outside the span. The reader allocates only for the strings and byte
// arrays it returns and for the field numbers of groups nested in a group it skips.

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

    // A reader with the bound of ProtoSettings::MaxDepth, or with `maxDepth`.
    explicit ProtoReader(std::span<const std::uint8_t> data);
    ProtoReader(std::span<const std::uint8_t> data, int maxDepth);

    // The next field's number, with its wire type in Wire(); 0 at the end of the current
    // message. A field number of 0 or a wire type outside 0-5 is an error.
    int ReadFieldHeader();
    // Reads the next header only when it carries `fieldNumber` (then true); otherwise the
    // position does not move.
    bool TryReadFieldHeader(int fieldNumber);
    int FieldNumber() const { return _field; }
    WireType Wire() const { return _wire; }
    // Skips the payload of the field whose header was read last, whatever its wire type; for
    // a start of group, the whole group up to its end.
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
    // Reads a field header at the position into _field, _wire and _fieldAt.
    void DecodeHeader();
    // One level deeper (a sub-message or group whose header is at `at`), refused past the bound.
    void Enter(const char* what, std::size_t at);
    // The payload of a varint, fixed or length-delimited field.
    void SkipPayload();
    // The rest of the group whose start was read last, its nested groups included.
    void SkipGroup();
    void Expect(WireType wire) const;
    void Need(std::size_t count) const;
    // The length of a length-delimited payload, checked against the current message.
    std::size_t ReadLength();

    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
    std::size_t _end;
    std::size_t _fieldAt = 0;  // where the last field header began
    int _field = 0;
    WireType _wire = WireType::None;
    int _depth = 0;
    int _maxDepth;
};

}  // namespace Framework::Data
