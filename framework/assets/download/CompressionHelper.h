#pragma once
// gzip compression and decompression of byte arrays (one gzip member, deflate at zlib's
// default level), used by the save system and the upload of user logs.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"

namespace Framework::Download {

// Bytes that are not a valid gzip stream; the message is zlib's own.
class InvalidDataException : public Base::Exception {
public:
    explicit InvalidDataException(std::string message = "Found invalid data while decoding.")
        : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "InvalidDataException"; }
};

class CompressionHelper {
public:
    // The gzip form of all of raw.
    static std::vector<std::uint8_t> GZipCompress(std::span<const std::uint8_t> raw);
    // The bytes a gzip stream holds, read in 4096-byte blocks; invalid data throws
    // InvalidDataException with zlib's message.
    static std::vector<std::uint8_t> GZipDecompress(std::span<const std::uint8_t> gzip);
};

}  // namespace Framework::Download
