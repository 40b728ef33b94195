#pragma once
// The wire types of the Protocol Buffers encoding that the type model reads and writes.
// Groups (3 and 4) are not part of any message of the model: the reader skips them whole as
// unknown fields, and the writer refuses them.

#include <cstdint>

namespace Framework::Data {

enum class WireType : std::uint8_t {
    Varint = 0,
    Fixed64 = 1,
    String = 2,  // length-delimited: strings, byte arrays, sub-messages
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
    None = 0xFF,  // no field header has been read (or the end of the current message)
};

}  // namespace Framework::Data
