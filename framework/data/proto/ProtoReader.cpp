#include "framework/data/proto/ProtoReader.h"

#include <cstring>

#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtoSettings.h"

namespace Framework::Data {

ProtoReader::ProtoReader(std::span<const std::uint8_t> data) : ProtoReader(data, ProtoSettings::MaxDepth) {}

ProtoReader::ProtoReader(std::span<const std::uint8_t> data, int maxDepth)
    : _data(data.data()), _size(data.size()), _end(data.size()), _maxDepth(maxDepth) {}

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

void ProtoReader::DecodeHeader() {
    _fieldAt = _pos;
    const std::uint64_t header = ReadVarint();
    const std::uint64_t wire = header & 7;
    const std::uint64_t field = header >> 3;
    if (field == 0 || field > 0x1FFFFFFF)
        throw ProtoException("Invalid field number " + std::to_string(field) + " at position " + std::to_string(_fieldAt));
    if (wire > 5)
        throw ProtoException("Unsupported wire-type " + std::to_string(wire) + " at position " + std::to_string(_fieldAt));
    _field = static_cast<int>(field);
    _wire = static_cast<WireType>(wire);
}

int ProtoReader::ReadFieldHeader() {
    if (_pos >= _end) {
        _field = 0;
        _wire = WireType::None;
        return 0;
    }
    DecodeHeader();
    return _field;
}

bool ProtoReader::TryReadFieldHeader(int fieldNumber) {
    if (_pos >= _end) return false;
    const std::size_t at = _pos;
    const std::size_t fieldAt = _fieldAt;
    const int field = _field;
    const WireType wire = _wire;
    if (ReadFieldHeader() == fieldNumber) return true;
    _pos = at;
    _fieldAt = fieldAt;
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

void ProtoReader::Enter(const char* what, std::size_t at) {
    if (_depth >= _maxDepth)
        throw ProtoException(std::string(what) + " nested deeper than " + std::to_string(_maxDepth) +
                             " levels at position " + std::to_string(at));
    ++_depth;
}

void ProtoReader::SkipPayload() {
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
}

void ProtoReader::SkipGroup() {
    const int outer = _field;
    const std::size_t outerAt = _fieldAt;
    Enter("Group", outerAt);
    std::vector<int> nested;  // the field numbers of the groups open inside the outer one
    for (;;) {
        if (_pos >= _end)
            throw ProtoException("Group of field " + std::to_string(outer) + " at position " + std::to_string(outerAt) +
                                 " has no end");
        DecodeHeader();
        if (_wire == WireType::StartGroup) {
            Enter("Group", _fieldAt);
            nested.push_back(_field);
        } else if (_wire == WireType::EndGroup) {
            const int open = nested.empty() ? outer : nested.back();
            if (_field != open)
                throw ProtoException("End of group field " + std::to_string(_field) + " at position " +
                                     std::to_string(_fieldAt) + " inside the group of field " + std::to_string(open));
            --_depth;
            if (nested.empty()) break;
            nested.pop_back();
        } else {
            SkipPayload();
        }
    }
}

void ProtoReader::SkipField() {
    if (_wire == WireType::StartGroup) {
        SkipGroup();
    } else if (_wire == WireType::EndGroup) {
        throw ProtoException("End of group field " + std::to_string(_field) + " at position " + std::to_string(_fieldAt) +
                             " without its start");
    } else {
        SkipPayload();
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
    const std::size_t at = _fieldAt;
    const std::size_t length = ReadLength();
    Enter("Message", at);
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
    --_depth;
    _wire = WireType::None;
}

}  // namespace Framework::Data
