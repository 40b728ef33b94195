#pragma once
// gzip compression and decompression of byte arrays (one gzip member, deflate at zlib's
// default level), used by the save system and the upload of user logs.
//
// Decompression reads every member of the stream, one after the other (RFC 1952 allows
// several; their contents are joined), and refuses bytes after the last member that do not
// begin another. Its output is capped: a stream holding more than MaxDecompressedBytes is
// refused before more than one block beyond the cap is held.

#include <cstddef>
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

// Bytes whose decompressed form is larger than CompressionHelper::MaxDecompressedBytes.
class DataTooLargeException : public Base::Exception {
public:
    explicit DataTooLargeException(std::string message) : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "DataTooLargeException"; }
};

class CompressionHelper {
public:
    // A setting: the most bytes GZipDecompress gives. The largest use is a cloud save's
    // download (a storage's JSON text), far below the default of 64 MiB.
    static inline std::size_t MaxDecompressedBytes = std::size_t{64} << 20;

    // The gzip form of all of raw.
    static std::vector<std::uint8_t> GZipCompress(std::span<const std::uint8_t> raw);
    // The bytes a gzip stream holds (every member), read in 4096-byte blocks. Invalid data
    // throws InvalidDataException with zlib's message, trailing bytes that are not a member
    // too; more than MaxDecompressedBytes throws DataTooLargeException.
    static std::vector<std::uint8_t> GZipDecompress(std::span<const std::uint8_t> gzip);
};

}  // namespace Framework::Download
