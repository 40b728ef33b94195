#include "platform/sim/Crc64.h"

#include <array>

namespace Lockstep {
namespace {

using Tables = std::array<std::array<uint64_t, 256>, 16>;

// Table 0 is the byte-wise table; table k advances a byte through k more zero bytes, so
// that sixteen bytes fold into the CRC with sixteen independent look-ups.
constexpr Tables BuildTables() {
    Tables tables{};
    for (uint64_t i = 0; i < 256; ++i) {
        uint64_t crc = i;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? (crc >> 1) ^ Crc64::ReflectedPolynomial : crc >> 1;
        }
        tables[0][i] = crc;
    }
    for (size_t k = 1; k < 16; ++k) {
        for (size_t i = 0; i < 256; ++i) {
            const uint64_t previous = tables[k - 1][i];
            tables[k][i] = (previous >> 8) ^ tables[0][previous & 0xFF];
        }
    }
    return tables;
}

constexpr Tables CrcTables = BuildTables();

// Little-endian load, whatever the machine.
inline uint64_t Load64(const uint8_t* p) {
    return static_cast<uint64_t>(p[0]) | (static_cast<uint64_t>(p[1]) << 8) | (static_cast<uint64_t>(p[2]) << 16) |
           (static_cast<uint64_t>(p[3]) << 24) | (static_cast<uint64_t>(p[4]) << 32) | (static_cast<uint64_t>(p[5]) << 40) |
           (static_cast<uint64_t>(p[6]) << 48) | (static_cast<uint64_t>(p[7]) << 56);
}

}  // namespace

uint64_t Crc64::Compute(const void* data, size_t size, uint64_t crc) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    const auto& t = CrcTables;
    while (size >= 16) {
        const uint64_t a = crc ^ Load64(p);
        const uint64_t b = Load64(p + 8);
        crc = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][(a >> 24) & 0xFF] ^
              t[11][(a >> 32) & 0xFF] ^ t[10][(a >> 40) & 0xFF] ^ t[9][(a >> 48) & 0xFF] ^ t[8][a >> 56] ^
              t[7][b & 0xFF] ^ t[6][(b >> 8) & 0xFF] ^ t[5][(b >> 16) & 0xFF] ^ t[4][(b >> 24) & 0xFF] ^
              t[3][(b >> 32) & 0xFF] ^ t[2][(b >> 40) & 0xFF] ^ t[1][(b >> 48) & 0xFF] ^ t[0][b >> 56];
        p += 16;
        size -= 16;
    }
    while (size > 0) {
        crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
        ++p;
        --size;
    }
    return crc;
}

uint64_t Crc64::Compute(std::span<const uint8_t> bytes, uint64_t crc) {
    return Compute(bytes.data(), bytes.size(), crc);
}

}  // namespace Lockstep
