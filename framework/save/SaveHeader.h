#pragma once
// A small header that tells whether a binary payload is the one it was made for: partB is
// 32 bytes of a non-cryptographic generator and partA the payload's SHA-256 XOR partB.
// Anyone can make a matching header for any payload: it is an unkeyed checksum against
// damage and mix-ups, not a seal against tampering.
//
// Packed form: an array of three items, ver (integer), partA (binary), partB (binary).
// Unpacking reads the items present (a shorter array leaves the others as they are).

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "core/util/IPackable.h"

namespace Framework::Save {

class SaveHeader final : public Varnok::Serialization::IPackable {
public:
    static constexpr std::int32_t PSIZE = 32;

    std::int32_t Version() const { return ver; }

    // A version-1 header for the payload.
    static SaveHeader GenerateForBinary(std::span<const std::uint8_t> binary);
    // The header matches the payload (whatever its version); parts missing or shorter than
    // PSIZE never match.
    bool IsValidWith(std::span<const std::uint8_t> binary) const;
    // Appends the packed header to the stream.
    void ToMessage(std::ostream& stream) const;

    void PackToMessage(Varnok::Serialization::MessagePackWriter& writer,
                       const Varnok::Serialization::PackingOptions& options) const override;
    void UnpackFromMessage(Varnok::Serialization::MessagePackReader& reader) override;

    std::int32_t ver = 0;
    std::vector<std::uint8_t> partA;
    std::vector<std::uint8_t> partB;

private:
    static std::vector<std::uint8_t> Doh(std::span<const std::uint8_t> binary);
    // XORs each byte of `bytes` with the byte at the same index of `k`, in place.
    static void Xoh(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> k);
};

}  // namespace Framework::Save
