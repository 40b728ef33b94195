#pragma once
// A 128-bit globally unique identifier as the platform keeps it. Its 16 bytes are held in
// the platform's byte order (ToByteArray): the first field (4 bytes) and the next two fields
// (2 bytes each) little-endian, then the last 8 bytes as written. The GUID written
// 00112233-4455-6677-8899-aabbccddeeff has the bytes
// 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Framework {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The empty GUID (all zero).
    Guid() = default;
    // From 16 bytes in the platform's order.
    explicit Guid(const Bytes& bytes) : _bytes(bytes) {}
    // From the first 16 bytes in the platform's order; fewer is an ArgumentException.
    static Guid FromBytes(std::span<const std::uint8_t> bytes);
    // "00112233-4455-6677-8899-aabbccddeeff", either case; another form is a FormatException.
    static Guid Parse(std::string_view text);
    // A random version-4 GUID (RFC 4122 variant) from the system's cryptographic random source.
    static Guid NewGuid();

    // The bytes in the platform's order.
    const Bytes& ToByteArray() const { return _bytes; }
    // The written form, lower case with dashes.
    std::string ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Bytes _bytes{};
};

}  // namespace Framework
