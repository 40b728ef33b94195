#include "framework/data/proto/ProtoReader.h"

#include <cstring>

#include "framework/data/proto/ProtoException.h"

namespace Framework::Data {

ProtoReader::ProtoReader(std::span<const std::uint8_t> data)
    : _data(data.data()), _size(data.size()), _end(data.size()) {}

void ProtoReader::Need(std::size_t count) const {
    if (count > _end - _pos)
        throw ProtoException("Truncated field: " + std::to_string(count) + " bytes needed at position " +
                             std::to_string(_pos) + ", " + std::to_string(_end - _pos) + " left");
}

std::uint64_t ProtoReader::ReadVarint() {
    std::uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
        if (_pos >= _end) throw ProtoException("Truncated varint at position " + std::to_string(_pos));
        const std::uint8_t b = _data[_pos++];
        if (i == 9 && b > 1) throw ProtoException("Malformed varint at position " + std::to_string(_pos - 1));
        value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return value;
    }
    throw ProtoException("Malformed varint at position " + std::to_string(_pos - 1));
}

int ProtoReader::ReadFieldHeader() {
    if (_pos >= _end) {
        _field = 0;
        _wire = WireType::None;
        return 0;
    }
    const std::size_t at = _pos;
    const std::uint64_t header = ReadVarint();
    const std::uint64_t wire = header & 7;
    const std::uint64_t field = header >> 3;
    if (field == 0 || field > 0x1FFFFFFF)
        throw ProtoException("Invalid field number " + std::to_string(field) + " at position " + std::to_string(at));
    if (wire == 3 || wire == 4 || wire > 5)
        throw ProtoException("Unsupported wire-type " + std::to_string(wire) + " at position " + std::to_string(at));
    _field = static_cast<int>(field);
    _wire = static_cast<WireType>(wire);
    return _field;
}

bool ProtoReader::TryReadFieldHeader(int fieldNumber) {
    if (_pos >= _end) return false;
    const std::size_t at = _pos;
    const int field = _field;
    const WireType wire = _wire;
    if (ReadFieldHeader() == fieldNumber) return true;
    _pos = at;
    _field = field;
    _wire = wire;
    return false;
}

void ProtoReader::Expect(WireType wire) const {
    if (_wire != wire)
        throw ProtoException("Invalid wire-type " + std::to_string(static_cast<int>(_wire)) + " for field " +
                             std::to_string(_field) + " at position " + std::to_string(_pos) + " (expected " +
                             std::to_string(static_cast<int>(wire)) + ")");
}

std::size_t ProtoReader::ReadLength() {
    Expect(WireType::String);
    const std::uint64_t length = ReadVarint();
    if (length > _end - _pos)
        throw ProtoException("Truncated field: length " + std::to_string(length) + " at position " +
                             std::to_string(_pos) + " exceeds the " + std::to_string(_end - _pos) + " bytes left");
    return static_cast<std::size_t>(length);
}

void ProtoReader::SkipField() {
    switch (_wire) {
        case WireType::Varint:
            ReadVarint();
            break;
        case WireType::Fixed64:
            Need(8);
            _pos += 8;
            break;
        case WireType::Fixed32:
            Need(4);
            _pos += 4;
            break;
        case WireType::String:
            _pos += ReadLength();
            break;
        default:
            throw ProtoException("No field to skip at position " + std::to_string(_pos));
    }
    _wire = WireType::None;
}

std::int32_t ProtoReader::ReadInt32() {
    Expect(WireType::Varint);
    _wire = WireType::None;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadVarint()));
}

bool ProtoReader::ReadBoolean() {
    Expect(WireType::Varint);
    _wire = WireType::None;
    const std::uint64_t v = ReadVarint();
    if (v > 1) throw ProtoException("Unexpected boolean value");
    return v == 1;
}

std::uint8_t ProtoReader::ReadByte() {
    Expect(WireType::Varint);
    _wire = WireType::None;
    const std::uint64_t v = ReadVarint();
    if (v > 255) throw ProtoException("Arithmetic operation resulted in an overflow: byte value " + std::to_string(v));
    return static_cast<std::uint8_t>(v);
}

float ProtoReader::ReadSingle() {
    Expect(WireType::Fixed32);
    _wire = WireType::None;
    Need(4);
    std::uint32_t bits = static_cast<std::uint32_t>(_data[_pos]) | (static_cast<std::uint32_t>(_data[_pos + 1]) << 8) |
                         (static_cast<std::uint32_t>(_data[_pos + 2]) << 16) |
                         (static_cast<std::uint32_t>(_data[_pos + 3]) << 24);
    _pos += 4;
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double ProtoReader::ReadDouble() {
    Expect(WireType::Fixed64);
    _wire = WireType::None;
    Need(8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | _data[_pos + static_cast<std::size_t>(i)];
    _pos += 8;
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string ProtoReader::ReadString() {
    const std::size_t length = ReadLength();
    _wire = WireType::None;
    std::string s(reinterpret_cast<const char*>(_data + _pos), length);
    _pos += length;
    return s;
}

void ProtoReader::AppendBytes(std::vector<std::uint8_t>& bytes) {
    const std::size_t length = ReadLength();
    _wire = WireType::None;
    bytes.insert(bytes.end(), _data + _pos, _data + _pos + length);
    _pos += length;
}

ProtoReader::SubItemToken ProtoReader::StartSubItem() {
    const std::size_t length = ReadLength();
    _wire = WireType::None;
    SubItemToken token{_end};
    _end = _pos + length;
    return token;
}

void ProtoReader::EndSubItem(SubItemToken token) {
    if (_pos != _end)
        throw ProtoException("Sub-message not read to its end at position " + std::to_string(_pos));
    if (token.outerEnd < _end || token.outerEnd > _size) throw ProtoException("Unbalanced sub-message end");
    _end = token.outerEnd;
    _wire = WireType::None;
}

}  // namespace Framework::Data
