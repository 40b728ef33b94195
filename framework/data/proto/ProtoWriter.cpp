#include "framework/data/proto/ProtoWriter.h"

#include <cstring>
#include <string>

#include "framework/data/proto/ProtoException.h"

namespace Framework::Data {

void ProtoWriter::WriteVarint(std::uint64_t value) {
    while (value >= 0x80) {
        _buffer.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    _buffer.push_back(static_cast<std::uint8_t>(value));
}

void ProtoWriter::Expect(WireType wire) {
    if (_wire != wire)
        throw ProtoException("Invalid serialization operation with wire-type " +
                             std::to_string(static_cast<int>(_wire)) + " at position " +
                             std::to_string(_buffer.size()));
    _wire = WireType::None;
}

void ProtoWriter::WriteFieldHeader(int fieldNumber, WireType wire) {
    if (_wire != WireType::None)
        throw ProtoException("Cannot write a field header before the previous field's value, at position " +
                             std::to_string(_buffer.size()));
    if (fieldNumber <= 0 || fieldNumber > 0x1FFFFFFF || wire == WireType::StartGroup || wire == WireType::EndGroup ||
        wire == WireType::None)
        throw ProtoException("Invalid field header " + std::to_string(fieldNumber));
    WriteVarint((static_cast<std::uint64_t>(fieldNumber) << 3) | static_cast<std::uint64_t>(wire));
    _wire = wire;
}

void ProtoWriter::WriteInt32(std::int32_t value) {
    Expect(WireType::Varint);
    WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

void ProtoWriter::WriteBoolean(bool value) {
    Expect(WireType::Varint);
    _buffer.push_back(value ? 1 : 0);
}

void ProtoWriter::WriteByte(std::uint8_t value) {
    Expect(WireType::Varint);
    WriteVarint(value);
}

void ProtoWriter::WriteSingle(float value) {
    Expect(WireType::Fixed32);
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) _buffer.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ProtoWriter::WriteDouble(double value) {
    Expect(WireType::Fixed64);
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) _buffer.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ProtoWriter::WriteString(std::string_view value) {
    Expect(WireType::String);
    WriteVarint(value.size());
    _buffer.insert(_buffer.end(), value.begin(), value.end());
}

void ProtoWriter::WriteBytes(std::span<const std::uint8_t> value) {
    Expect(WireType::String);
    WriteVarint(value.size());
    _buffer.insert(_buffer.end(), value.begin(), value.end());
}

ProtoWriter::SubItemToken ProtoWriter::StartSubItem() {
    Expect(WireType::String);
    // One byte is kept for the length; EndSubItem widens it when the content needs more.
    _buffer.push_back(0);
    return SubItemToken{_buffer.size(), ++_depth};
}

void ProtoWriter::EndSubItem(SubItemToken token) {
    if (token.depth != _depth || token.start > _buffer.size() || _wire != WireType::None)
        throw ProtoException("Unbalanced sub-message end at position " + std::to_string(_buffer.size()));
    --_depth;
    const std::size_t length = _buffer.size() - token.start;
    std::uint8_t prefix[10];
    std::size_t n = 0;
    std::uint64_t v = length;
    while (v >= 0x80) {
        prefix[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    prefix[n++] = static_cast<std::uint8_t>(v);
    if (n > 1) _buffer.insert(_buffer.begin() + static_cast<std::ptrdiff_t>(token.start), n - 1, 0);
    std::memcpy(_buffer.data() + token.start - 1, prefix, n);
}

std::vector<std::uint8_t> ProtoWriter::Take() {
    if (_depth != 0 || _wire != WireType::None) throw ProtoException("Unfinished message");
    std::vector<std::uint8_t> out = std::move(_buffer);
    _buffer.clear();
    return out;
}

}  // namespace Framework::Data
