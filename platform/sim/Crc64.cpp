#include "platform/sim/Crc64.h"

#include <array>

namespace Lockstep {
namespace {

using Tables = std::array<std::array<uint64_t, 256>, 8>;

// Table 0 is the byte-wise table; table k advances a byte through k more zero bytes, so
// that eight bytes fold into the CRC with eight look-ups.
constexpr Tables BuildTables() {
    Tables tables{};
    for (uint64_t i = 0; i < 256; ++i) {
        uint64_t crc = i;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? (crc >> 1) ^ Crc64::ReflectedPolynomial : crc >> 1;
        }
        tables[0][i] = crc;
    }
    for (size_t k = 1; k < 8; ++k) {
        for (size_t i = 0; i < 256; ++i) {
            const uint64_t previous = tables[k - 1][i];
            tables[k][i] = (previous >> 8) ^ tables[0][previous & 0xFF];
        }
    }
    return tables;
}

constexpr Tables CrcTables = BuildTables();

}  // namespace

uint64_t Crc64::Compute(const void* data, size_t size, uint64_t crc) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    const auto& t = CrcTables;
    while (size >= 8) {
        // Little-endian load, whatever the machine.
        const uint64_t word = static_cast<uint64_t>(p[0]) | (static_cast<uint64_t>(p[1]) << 8) |
                              (static_cast<uint64_t>(p[2]) << 16) | (static_cast<uint64_t>(p[3]) << 24) |
                              (static_cast<uint64_t>(p[4]) << 32) | (static_cast<uint64_t>(p[5]) << 40) |
                              (static_cast<uint64_t>(p[6]) << 48) | (static_cast<uint64_t>(p[7]) << 56);
        const uint64_t v = crc ^ word;
        crc = t[7][v & 0xFF] ^ t[6][(v >> 8) & 0xFF] ^ t[5][(v >> 16) & 0xFF] ^ t[4][(v >> 24) & 0xFF] ^
              t[3][(v >> 32) & 0xFF] ^ t[2][(v >> 40) & 0xFF] ^ t[1][(v >> 48) & 0xFF] ^ t[0][v >> 56];
        p += 8;
        size -= 8;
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
