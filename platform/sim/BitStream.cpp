/*
 * Packs and unpacks values at one bit position that each successful read or write moves forward.
 * Larger forms are built from smaller ones, down to bit groups and whole-byte copies, so a reader
 * must ask for the same forms in the order they were written. Using a stream in the wrong mode
 * goes to Assert, while lack of room or data sets the sticky failure flag.
 */
#include "platform/sim/BitStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/sim/Assert.h"

namespace Lockstep {

BitStream::BitStream(size_t capacityBytes) : _buffer(capacityBytes, 0), _writing(true) {}

BitStream::BitStream(std::span<const uint8_t> data) : _buffer(data.begin(), data.end()), _writing(false) {}

BitStream BitStream::WriteInPlace(std::span<uint8_t> buffer) {
    BitStream stream;
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    stream._target = buffer;
    stream._inPlace = true;
    stream._writing = true;
    return stream;
}

BitStream BitStream::WriteOver(std::span<uint8_t> buffer) {
    BitStream stream;
    stream._target = buffer;
    stream._inPlace = true;
    stream._writing = true;
    return stream;
}

BitStream BitStream::ReadInPlace(std::span<const uint8_t> data) {
    BitStream stream;
    stream._view = data;
    stream._inPlace = true;
    stream._writing = false;
    return stream;
}

// A partly filled last byte counts whole, so 9 bits written give 2 bytes.
std::vector<uint8_t> BitStream::ToArray() const { return std::vector<uint8_t>(Data(), Data() + BytesUsed()); }

void BitStream::RequireMode(bool writing) const {
    Assert(_writing == writing, writing ? "BitStream: writing to a reading stream" : "BitStream: reading from a writing stream");
}

void BitStream::WriteBitsChecked(uint64_t value, unsigned count) {
    RequireMode(true);
    Assert(count <= 64, "BitStream: more than 64 bits at once");
    if (_failed) {
        return;
    }
    // Checked before the loop, so a group that does not fit leaves the buffer and the position as
    // they were.
    if (count > BitsRemaining()) {
        _failed = true;
        return;
    }
    // Least significant bits first; each byte keeps its bits below the offset (the ones
    // written so far) and gets zeros above the new ones, whatever the buffer held there.
    while (count > 0) {
        // Each pass fills the rest of one byte. Writing 22 (binary 10110) in 5 bits at position 13
        // puts its low three bits (110) into bits 5..7 of byte 1, then the remaining 10 into bits
        // 0..1 of byte 2.
        const size_t byte = _bitPosition >> 3;
        const unsigned offset = static_cast<unsigned>(_bitPosition & 7);
        const unsigned take = count < 8 - offset ? count : 8 - offset;
        const uint64_t mask = (uint64_t{1} << take) - 1;
        const unsigned kept = MutableData()[byte] & ((1u << offset) - 1);
        MutableData()[byte] = static_cast<uint8_t>(kept | ((value & mask) << offset));
        value = take == 64 ? 0 : value >> take;
        _bitPosition += take;
        count -= take;
    }
}

uint64_t BitStream::ReadBits(unsigned count) {
    RequireMode(false);
    Assert(count <= 64, "BitStream: more than 64 bits at once");
    if (_failed) {
        return 0;
    }
    if (count > BitsRemaining()) {
        _failed = true;
        return 0;
    }
    uint64_t value = 0;
    unsigned done = 0;
    while (done < count) {
        const size_t byte = _bitPosition >> 3;
        const unsigned offset = static_cast<unsigned>(_bitPosition & 7);
        const unsigned left = count - done;
        const unsigned take = left < 8 - offset ? left : 8 - offset;
        const uint64_t bits = (static_cast<uint64_t>(Data()[byte]) >> offset) & ((uint64_t{1} << take) - 1);
        // Earlier groups are the lower bits, so each new one goes above those done: groups of 6 (3
        // bits) and then 2 give 6 | 2 << 3 = 22.
        value |= bits << done;
        _bitPosition += take;
        done += take;
    }
    return value;
}

// Makes no mode check before the aligned copy; WriteString and WriteByteArray have already made
// it.
void BitStream::WriteBytes(const uint8_t* data, size_t count) {
    if (_failed) {
        return;
    }
    if (count * 8 > BitsRemaining()) {
        _failed = true;
        return;
    }
    // A text's bytes start 17 bits after the text does and an array's 33 bits after, so this copy
    // applies only when the value began at bit offset 7. Otherwise each byte straddles two.
    if ((_bitPosition & 7) == 0) {
        // An empty vector may hand over a null pointer, which memcpy does not allow even for zero
        // bytes.
        if (count > 0) {
            std::memcpy(MutableData() + (_bitPosition >> 3), data, count);
        }
        _bitPosition += count * 8;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        WriteBits(data[i], 8);
    }
}

bool BitStream::ReadBytes(uint8_t* out, size_t count) {
    if (_failed) {
        return false;
    }
    // Counts whole bytes left: 20 remaining bits allow 2. On failure the output and the position
    // stay untouched.
    if (count > BitsRemaining() / 8) {
        _failed = true;
        return false;
    }
    if ((_bitPosition & 7) == 0) {
        if (count > 0) {
            std::memcpy(out, Data() + (_bitPosition >> 3), count);
        }
        _bitPosition += count * 8;
        return true;
    }
    for (size_t i = 0; i < count; ++i) {
        out[i] = static_cast<uint8_t>(ReadBits(8));
    }
    return true;
}

void BitStream::WriteString(const std::optional<std::string>& value) {
    RequireMode(true);
    if (!value) {
        WriteBool(true);
        return;
    }
    // The size must fit the 16-bit length field; the cast below would turn 65536 into 0.
    if (value->size() > 0xFFFF) {
        _failed = true;
        return;
    }
    WriteBool(false);
    WriteUInt16(static_cast<uint16_t>(value->size()));
    WriteBytes(reinterpret_cast<const uint8_t*>(value->data()), value->size());
}

void BitStream::WriteByteArray(const std::optional<std::vector<uint8_t>>& value) {
    RequireMode(true);
    if (!value) {
        // The flag's sense is the reverse of the text form's: here 0 means null.
        WriteBool(false);
        return;
    }
    // The length travels as a signed 32-bit value, and the reader rejects negative ones.
    if (value->size() > 0x7FFFFFFF) {
        _failed = true;
        return;
    }
    WriteBool(true);
    WriteInt32(static_cast<int32_t>(value->size()));
    WriteBytes(value->data(), value->size());
}

bool BitStream::ReadBool() { return ReadBits(1) != 0; }
uint8_t BitStream::ReadByte() { return static_cast<uint8_t>(ReadBits(8)); }
uint16_t BitStream::ReadUInt16() { return static_cast<uint16_t>(ReadBits(16)); }
int32_t BitStream::ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadBits(32))); }
uint32_t BitStream::ReadUInt32() { return static_cast<uint32_t>(ReadBits(32)); }
uint64_t BitStream::ReadUInt64() {
    const uint64_t low = ReadBits(32);
    const uint64_t high = ReadBits(32);
    // Without this test, a stream ending after the low half would return that half as if it were
    // the value.
    return _failed ? 0 : (low | (high << 32));
}
FP BitStream::ReadFP() { return FP::FromRaw(static_cast<int64_t>(ReadUInt64())); }
FPVector2 BitStream::ReadFPVector2() {
    // Separate statements fix the read order, which function arguments would not guarantee.
    const FP x = ReadFP();
    const FP y = ReadFP();
    return _failed ? FPVector2::Zero : FPVector2{x, y};
}
FPVector3 BitStream::ReadFPVector3() {
    const FP x = ReadFP();
    const FP y = ReadFP();
    const FP z = ReadFP();
    return _failed ? FPVector3::Zero : FPVector3{x, y, z};
}

// Null text and failure both come back as nullopt; only Failed() tells them apart.
std::optional<std::string> BitStream::ReadString() {
    RequireMode(false);
    const bool isNull = ReadBool();
    // A failed ReadBool returns false, which alone would pass for a text that is present.
    if (_failed || isNull) {
        return std::nullopt;
    }
    const size_t count = ReadUInt16();
    std::string text(count, '\0');
    if (_failed || !ReadBytes(reinterpret_cast<uint8_t*>(text.data()), count)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<uint8_t>> BitStream::ReadByteArray() {
    RequireMode(false);
    const bool present = ReadBool();
    if (_failed || !present) {
        return std::nullopt;
    }
    const int32_t length = ReadInt32();
    if (_failed) {
        return std::nullopt;
    }
    // Tested before the vector is made, so a damaged length cannot cause an allocation larger than
    // the data left.
    if (length < 0 || static_cast<size_t>(length) > BitsRemaining() / 8) {
        _failed = true;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (!ReadBytes(bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

void BitStream::Serialize(std::optional<std::string>& value) {
    if (_writing) {
        WriteString(value);
    } else {
        // Reading replaces the old value even on failure, when it becomes nullopt.
        value = ReadString();
    }
}
void BitStream::Serialize(std::optional<std::vector<uint8_t>>& value) {
    if (_writing) {
        WriteByteArray(value);
    } else {
        value = ReadByteArray();
    }
}

}  // namespace Lockstep
