#include "platform/sim/Crc64.h"

#include <array>

#include "platform/sim/Assert.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CELLBLOCK_CRC64_FOLDING 1
#else
#define CELLBLOCK_CRC64_FOLDING 0
#endif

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

#if CELLBLOCK_CRC64_FOLDING

// In the reflected form bit i of a 64-bit word is the coefficient of x^(63 - i), and bit i
// of a 128-bit lane (the little-endian load of 16 input bytes) that of x^(127 - i): the
// lane's low word holds the high-degree half. The carry-less product of two reflected
// 64-bit words has the coefficient of x^(126 - k) in bit k, one degree short of the lane's
// form, so each folding constant is x^(k - 1) mod P for a multiplication by x^k.

// x^n mod P, reflected (P = x^64 + the polynomial, whose reflected low 64 bits are given).
constexpr uint64_t ReflectedXPowerMod(int n) {
    uint64_t r = uint64_t{1} << 63;  // x^0
    for (int i = 0; i < n; ++i) {
        const bool carry = (r & 1) != 0;
        r >>= 1;
        if (carry) {
            r ^= Crc64::ReflectedPolynomial;
        }
    }
    return r;
}

// Folding a lane forward by `bits`: its high-degree half (low word) is multiplied by
// x^(bits + 64), its low-degree half (high word) by x^bits.
struct FoldConstants {
    uint64_t HighHalf;
    uint64_t LowHalf;
};

constexpr FoldConstants FoldBy(int bits) { return {ReflectedXPowerMod(bits + 64 - 1), ReflectedXPowerMod(bits - 1)}; }

constexpr FoldConstants Fold128 = FoldBy(128);
constexpr FoldConstants Fold512 = FoldBy(512);
constexpr FoldConstants Fold1024 = FoldBy(1024);

__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i lane, __m128i constants, __m128i next) {
    // constants: HighHalf in the low word, LowHalf in the high word.
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// The constants as Fold takes them.
__attribute__((target("pclmul,sse2"))) inline __m128i LaneConstants(const FoldConstants& k) {
    return _mm_set_epi64x(static_cast<long long>(k.LowHalf), static_cast<long long>(k.HighHalf));
}

__attribute__((target("pclmul,sse2"))) inline __m128i Load128(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Folds the whole 16-byte blocks left (`size` of them in bytes, rounded down) into the lane,
// whose CRC from 0 is then the CRC of everything folded.
__attribute__((target("pclmul,sse2"))) uint64_t FinishLane(__m128i x, const uint8_t* p, size_t size) {
    const __m128i by128 = LaneConstants(Fold128);
    while (size >= 16) {
        x = Fold(x, by128, Load128(p));
        p += 16;
        size -= 16;
    }
    alignas(16) uint8_t last[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(last), x);
    return Crc64::ComputeTable(last, sizeof(last), 0);
}

// The CRC of the first size - size % 16 bytes (at least 64), continuing `crc`.
__attribute__((target("pclmul,sse2"))) uint64_t FoldBlocks(const uint8_t* p, size_t size, uint64_t crc) {
    const __m128i by512 = LaneConstants(Fold512);
    const __m128i by128 = LaneConstants(Fold128);
    // A CRC continued from `crc` is the CRC from 0 of the input with `crc` XORed into its
    // first eight bytes.
    __m128i x0 = _mm_xor_si128(Load128(p), _mm_set_epi64x(0, static_cast<long long>(crc)));
    __m128i x1 = Load128(p + 16);
    __m128i x2 = Load128(p + 32);
    __m128i x3 = Load128(p + 48);
    p += 64;
    size -= 64;
    while (size >= 64) {
        x0 = Fold(x0, by512, Load128(p));
        x1 = Fold(x1, by512, Load128(p + 16));
        x2 = Fold(x2, by512, Load128(p + 32));
        x3 = Fold(x3, by512, Load128(p + 48));
        p += 64;
        size -= 64;
    }
    __m128i x = Fold(x0, by128, x1);
    x = Fold(x, by128, x2);
    x = Fold(x, by128, x3);
    // The lane is congruent to everything folded so far.
    return FinishLane(x, p, size);
}

// Two lanes at once, each by the constants in its half.
__attribute__((target("vpclmulqdq,avx2,pclmul"))) inline __m256i Fold(__m256i lanes, __m256i constants, __m256i next) {
    const __m256i high = _mm256_clmulepi64_epi128(lanes, constants, 0x00);
    const __m256i low = _mm256_clmulepi64_epi128(lanes, constants, 0x11);
    return _mm256_xor_si256(_mm256_xor_si256(high, low), next);
}

__attribute__((target("vpclmulqdq,avx2,pclmul"))) inline __m256i Load256(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// As FoldBlocks (at least 128 bytes), with eight lanes in four registers: lane k, the k-th
// 16 bytes of every 128, sits in the low half of register k / 2 when k is even, else in its
// high half; the lanes are folded into one in their order at the end.
__attribute__((target("vpclmulqdq,avx2,pclmul"))) uint64_t FoldBlocksWide(const uint8_t* p, size_t size, uint64_t crc) {
    const __m256i by1024 = _mm256_broadcastsi128_si256(LaneConstants(Fold1024));
    const __m128i by128 = LaneConstants(Fold128);
    __m256i y0 = _mm256_xor_si256(Load256(p), _mm256_set_epi64x(0, 0, 0, static_cast<long long>(crc)));
    __m256i y1 = Load256(p + 32);
    __m256i y2 = Load256(p + 64);
    __m256i y3 = Load256(p + 96);
    p += 128;
    size -= 128;
    while (size >= 128) {
        y0 = Fold(y0, by1024, Load256(p));
        y1 = Fold(y1, by1024, Load256(p + 32));
        y2 = Fold(y2, by1024, Load256(p + 64));
        y3 = Fold(y3, by1024, Load256(p + 96));
        p += 128;
        size -= 128;
    }
    __m128i x = _mm256_castsi256_si128(y0);
    x = Fold(x, by128, _mm256_extracti128_si256(y0, 1));
    for (const __m256i& y : {y1, y2, y3}) {
        x = Fold(x, by128, _mm256_castsi256_si128(y));
        x = Fold(x, by128, _mm256_extracti128_si256(y, 1));
    }
    return FinishLane(x, p, size);
}

#endif

bool DetectFolding() {
#if CELLBLOCK_CRC64_FOLDING
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
#else
    return false;
#endif
}

#if CELLBLOCK_CRC64_FOLDING
// A folding form's frame: the whole 16-byte blocks by `blocks` (which takes at least `least`
// bytes), the bytes after them by the table form.
uint64_t FoldThenTable(const void* data, size_t size, uint64_t crc, size_t least,
                       uint64_t (*blocks)(const uint8_t*, size_t, uint64_t)) {
    if (size < least) {
        return Crc64::ComputeTable(data, size, crc);
    }
    const uint8_t* p = static_cast<const uint8_t*>(data);
    const size_t folded = size - size % 16;
    crc = blocks(p, folded, crc);
    return Crc64::ComputeTable(p + folded, size - folded, crc);
}
#endif

const bool FoldingAvailable = DetectFolding();

bool DetectWideFolding() {
#if CELLBLOCK_CRC64_FOLDING
    return FoldingAvailable && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

const bool WideFoldingAvailable = DetectWideFolding();

// Below this the table form is as fast.
constexpr size_t FoldingThreshold = 128;
// Below this the four lanes are as fast as eight.
constexpr size_t WideFoldingThreshold = 512;

}  // namespace

uint64_t Crc64::ComputeTable(const void* data, size_t size, uint64_t crc) {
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

bool Crc64::HasFolding() { return FoldingAvailable; }

uint64_t Crc64::ComputeFolding(const void* data, size_t size, uint64_t crc) {
    Assert(FoldingAvailable, "Crc64: the folding form needs the carry-less multiply instruction");
#if CELLBLOCK_CRC64_FOLDING
    return FoldThenTable(data, size, crc, 64, FoldBlocks);
#else
    return ComputeTable(data, size, crc);
#endif
}

bool Crc64::HasWideFolding() { return WideFoldingAvailable; }

uint64_t Crc64::ComputeWideFolding(const void* data, size_t size, uint64_t crc) {
    Assert(WideFoldingAvailable, "Crc64: the wide folding form needs the 256-bit carry-less multiply instruction");
#if CELLBLOCK_CRC64_FOLDING
    return FoldThenTable(data, size, crc, 128, FoldBlocksWide);
#else
    return ComputeTable(data, size, crc);
#endif
}

uint64_t Crc64::Compute(const void* data, size_t size, uint64_t crc) {
    if (WideFoldingAvailable && size >= WideFoldingThreshold) {
        return ComputeWideFolding(data, size, crc);
    }
    if (FoldingAvailable && size >= FoldingThreshold) {
        return ComputeFolding(data, size, crc);
    }
    return ComputeTable(data, size, crc);
}

uint64_t Crc64::Compute(std::span<const uint8_t> bytes, uint64_t crc) {
    return Compute(bytes.data(), bytes.size(), crc);
}

}  // namespace Lockstep

#undef CELLBLOCK_CRC64_FOLDING
