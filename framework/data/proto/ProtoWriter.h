#pragma once
// Writes the Protocol Buffers wire encoding into a growing byte buffer (the format is the
// one ProtoReader.h describes).
//
// A value is written after its field header, and must match the header's wire type: int32,
// bool and byte as varints (a negative int32 takes ten bytes, sign-extended), float as
// fixed32 and double as fixed64 (IEEE 754, little-endian), strings and byte arrays
// length-delimited. StartSubItem opens a length-delimited sub-message under the header just
// written; EndSubItem writes its length in front of its content. Misuse (a value without a
// header, of another wire type, or an unbalanced end) throws ProtoException.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "framework/data/proto/WireType.h"

namespace Framework::Data {

class ProtoWriter {
public:
    struct SubItemToken {
        std::size_t start;
        std::size_t depth;
    };

    ProtoWriter() = default;

    void WriteFieldHeader(int fieldNumber, WireType wire);
    void WriteInt32(std::int32_t value);
    void WriteBoolean(bool value);
    void WriteByte(std::uint8_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    void WriteBytes(std::span<const std::uint8_t> value);

    SubItemToken StartSubItem();
    void EndSubItem(SubItemToken token);

    std::size_t Position() const { return _buffer.size(); }
    const std::vector<std::uint8_t>& Buffer() const { return _buffer; }
    // The written bytes; the writer is empty afterwards. Every sub-message must be closed.
    std::vector<std::uint8_t> Take();

private:
    void WriteVarint(std::uint64_t value);
    void Expect(WireType wire);

    std::vector<std::uint8_t> _buffer;
    WireType _wire = WireType::None;
    std::size_t _depth = 0;
};

}  // namespace Framework::Data
