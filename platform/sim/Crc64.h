#pragma once
// CRC-64 as the frame checksum uses it (the Redis variant, the reflected Jones polynomial
// 0x95AC9329AC4BC9B5, no final XOR): for each byte crc = table[(crc ^ byte) & 255] ^
// (crc >> 8). "123456789" from 0 gives 0xE9C6D914C4B8D9CA.
//
// Three forms give the same value for every input: the table form (sixteen bytes per step
// with sixteen tables built at compile time) and, on x86-64 processors with the
// carry-less multiply instruction (PCLMULQDQ), the folding form, which folds four 128-bit
// lanes of the input forward by carry-less multiplication with constants x^k mod P and
// finishes the last 16 bytes with the table form; the wide folding form folds eight lanes,
// two to a 256-bit register, where the processor also multiplies those (VPCLMULQDQ with
// AVX2), and ends as the folding form does. Compute picks the widest form the processor has
// (checked once, at run time) for inputs long enough to gain from it.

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

    // The two forms, each on its own (for tests and benchmarks).
    static uint64_t ComputeTable(const void* data, size_t size, uint64_t crc = 0);
    // The folding form; only where HasFolding() (else the assertion fails).
    static uint64_t ComputeFolding(const void* data, size_t size, uint64_t crc = 0);
    // Whether this processor runs the folding form.
    static bool HasFolding();
    // The wide folding form; only where HasWideFolding() (else the assertion fails).
    static uint64_t ComputeWideFolding(const void* data, size_t size, uint64_t crc = 0);
    // Whether this processor runs the wide folding form.
    static bool HasWideFolding();
};

}  // namespace Lockstep
