#pragma once
// BitStream: the packed bit form of every record the simulation sends or snapshots.
//
// A stream is either writing (into a zero-filled buffer of a fixed capacity in bytes) or
// reading (over a copy of the given bytes). The in-place forms (WriteInPlace, WriteOver,
// ReadInPlace) work on the caller's bytes instead of a buffer of their own, so they allocate
// nothing; the caller keeps those bytes alive (and, for writing, untouched) while the stream
// is used. A write never depends on the bytes past the bits written so far, so WriteOver
// needs no cleared buffer. Bits are packed from the lowest bit of each byte upwards, values
// lowest bit first. Forms:
//   bool 1 bit; uint8 8; uint16 (a UTF-16 code unit) 16; int32 and uint32 32; uint64 64;
//   FP its raw value as two 32-bit halves, low half first; FPVector2 X then Y (FPVector3
//   X, Y, Z);
//   text: 1 bit set for a null text, else 0 then the UTF-8 byte count (16 bits) and the
//   bytes;
//   byte array: 1 presence bit (1 = present), then the length (32 bits) and the bytes.
//
// Failure is safe and sticky: a write that does not fit the capacity (or a text longer than
// 65535 bytes), or a read past the end of the data (or a length that claims more bytes than
// remain), writes nothing or returns zero / empty, and sets Failed(); every later operation
// on the stream then does nothing. Nothing is ever read or written outside the buffer.
//
// Serialize(value) reads into or writes from the value by the stream's mode, so one record
// function serves both. IsInputStream() marks the streams that carry per-tick player input
// between peers (records such as buttons take a shorter form there).

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/FPVector3.h"

namespace Lockstep {

class BitStream {
public:
    // A writing stream with room for `capacityBytes` bytes.
    explicit BitStream(size_t capacityBytes);
    // A reading stream over a copy of `data`.
    explicit BitStream(std::span<const uint8_t> data);
    // A writing stream into `buffer` (zero-filled here), its capacity the buffer's size.
    static BitStream WriteInPlace(std::span<uint8_t> buffer);
    // A writing stream over `buffer` as it is: the bytes it writes are those of WriteInPlace,
    // and the buffer's bytes from BytesUsed() on are left unspecified (written over or not).
    static BitStream WriteOver(std::span<uint8_t> buffer);
    // A reading stream over `data` itself, not a copy.
    static BitStream ReadInPlace(std::span<const uint8_t> data);

    bool Writing() const { return _writing; }
    bool Reading() const { return !_writing; }
    bool IsInputStream() const { return _inputStream; }
    void SetInputStream(bool inputStream) { _inputStream = inputStream; }

    bool Failed() const { return _failed; }
    size_t BitPosition() const { return _bitPosition; }
    size_t BitCapacity() const { return Size() * 8; }
    size_t BytesUsed() const { return (_bitPosition + 7) / 8; }
    // Bits left to read (reading) or room left (writing).
    size_t BitsRemaining() const { return BitCapacity() - _bitPosition; }
    // The bytes written (or read) so far.
    std::vector<uint8_t> ToArray() const;

    void WriteBool(bool value) { WriteBits(value ? 1 : 0, 1); }
    void WriteByte(uint8_t value) { WriteBits(value, 8); }
    void WriteUInt16(uint16_t value) { WriteBits(value, 16); }
    void WriteInt32(int32_t value) { WriteBits(static_cast<uint32_t>(value), 32); }
    void WriteUInt32(uint32_t value) { WriteBits(value, 32); }
    // Two 32-bit halves, low first: one 64-bit write where it fits whole, the same bits.
    void WriteUInt64(uint64_t value) {
        if (!WriteFast(value, 64)) {
            WriteBitsChecked(value & 0xFFFFFFFFu, 32);
            WriteBitsChecked(value >> 32, 32);
        }
    }
    void WriteFP(FP value) { WriteUInt64(static_cast<uint64_t>(value.RawValue)); }
    void WriteFPVector2(FPVector2 value) {
        WriteFP(value.X);
        WriteFP(value.Y);
    }
    void WriteFPVector3(FPVector3 value) {
        WriteFP(value.X);
        WriteFP(value.Y);
        WriteFP(value.Z);
    }
    void WriteString(const std::optional<std::string>& value);
    void WriteByteArray(const std::optional<std::vector<uint8_t>>& value);
    // The low `count` bits of value (count 0..64).
    void WriteBits(uint64_t value, unsigned count) {
        if (!WriteFast(value, count)) {
            WriteBitsChecked(value, count);
        }
    }

    bool ReadBool();
    uint8_t ReadByte();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    uint64_t ReadUInt64();
    FP ReadFP();
    FPVector2 ReadFPVector2();
    FPVector3 ReadFPVector3();
    std::optional<std::string> ReadString();
    std::optional<std::vector<uint8_t>> ReadByteArray();
    uint64_t ReadBits(unsigned count);

    void Serialize(bool& value) { _writing ? WriteBool(value) : void(value = ReadBool()); }
    void Serialize(uint8_t& value) { _writing ? WriteByte(value) : void(value = ReadByte()); }
    void Serialize(uint16_t& value) { _writing ? WriteUInt16(value) : void(value = ReadUInt16()); }
    void Serialize(char16_t& value) {
        uint16_t unit = static_cast<uint16_t>(value);
        Serialize(unit);
        value = static_cast<char16_t>(unit);
    }
    void Serialize(int32_t& value) { _writing ? WriteInt32(value) : void(value = ReadInt32()); }
    void Serialize(uint32_t& value) { _writing ? WriteUInt32(value) : void(value = ReadUInt32()); }
    void Serialize(uint64_t& value) { _writing ? WriteUInt64(value) : void(value = ReadUInt64()); }
    void Serialize(FP& value) { _writing ? WriteFP(value) : void(value = ReadFP()); }
    void Serialize(FPVector2& value) { _writing ? WriteFPVector2(value) : void(value = ReadFPVector2()); }
    void Serialize(FPVector3& value) { _writing ? WriteFPVector3(value) : void(value = ReadFPVector3()); }
    void Serialize(std::optional<std::string>& value);
    void Serialize(std::optional<std::vector<uint8_t>>& value);

private:
    BitStream() = default;
    // The stream's bytes: its own buffer, or the caller's for the in-place forms.
    size_t Size() const { return _inPlace ? (_writing ? _target.size() : _view.size()) : _buffer.size(); }
    const uint8_t* Data() const { return _inPlace ? (_writing ? _target.data() : _view.data()) : _buffer.data(); }
    uint8_t* MutableData() { return _inPlace ? _target.data() : _buffer.data(); }
    void WriteBytes(const uint8_t* data, size_t count);
    // The write of a healthy writing stream with room for nine more bytes from the current
    // one, on a little-endian machine: the current byte's bits below the bit offset, or'ed
    // with the value shifted by that offset, make the eight bytes from the current one (and
    // a ninth takes what spills over). False, with nothing done, for every other case.
    bool WriteFast(uint64_t value, unsigned count) {
        if constexpr (std::endian::native == std::endian::little) {
            const size_t byte = _bitPosition >> 3;
            if (!_writing || _failed || count > 64 || byte + 9 > (_inPlace ? _target.size() : _buffer.size())) {
                return false;
            }
            const unsigned offset = static_cast<unsigned>(_bitPosition & 7);
            const uint64_t bits = count == 64 ? value : value & ((uint64_t{1} << count) - 1);
            uint8_t* at = (_inPlace ? _target.data() : _buffer.data()) + byte;
            const uint64_t word = (uint64_t{at[0]} & ((1u << offset) - 1)) | (bits << offset);
            std::memcpy(at, &word, sizeof(word));
            if (offset + count > 64) {
                at[8] = static_cast<uint8_t>(bits >> (64 - offset));
            }
            _bitPosition += count;
            return true;
        } else {
            (void)value;
            (void)count;
            return false;
        }
    }
    // Every other write, bit group by bit group, with the mode, width and room checks.
    void WriteBitsChecked(uint64_t value, unsigned count);
    // False (and the stream failed) when `count` bytes cannot be read.
    bool ReadBytes(uint8_t* out, size_t count);
    void RequireMode(bool writing) const;
    std::vector<uint8_t> _buffer;
    std::span<uint8_t> _target;
    std::span<const uint8_t> _view;
    bool _inPlace = false;
    size_t _bitPosition = 0;
    bool _writing = false;
    bool _inputStream = false;
    bool _failed = false;
};

}  // namespace Lockstep
