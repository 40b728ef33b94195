#pragma once
// CRC-64 as the frame checksum uses it (the Redis variant, the reflected Jones polynomial
// 0x95AC9329AC4BC9B5, no final XOR): for each byte crc = table[(crc ^ byte) & 255] ^
// (crc >> 8). Computed sixteen bytes per step with sixteen tables built at compile time, since
// it runs over whole frames. "123456789" from 0 gives 0xE9C6D914C4B8D9CA.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Lockstep {

class Crc64 {
public:
    static constexpr uint64_t ReflectedPolynomial = 0x95AC9329AC4BC9B5ULL;

    // Continues `crc` over the bytes (start from 0).
    static uint64_t Compute(std::span<const uint8_t> bytes, uint64_t crc = 0);
    static uint64_t Compute(const void* data, size_t size, uint64_t crc = 0);
};

}  // namespace Lockstep
