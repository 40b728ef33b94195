#include "platform/sim/internal/IntegerMath.h"

#include <bit>

namespace Lockstep::detail {
namespace {

constexpr int64_t One30 = int64_t{1} << 30;
constexpr int64_t PiQ30 = 3373259426;       // round(pi * 2^30)
constexpr int64_t PiOver2Q30 = 1686629713;  // round(pi / 2 * 2^30)
constexpr int64_t PiOver6Q30 = 562209904;   // round(pi / 6 * 2^30)
constexpr int64_t Sqrt3Q30 = 1859775393;    // round(sqrt(3) * 2^30)
constexpr int64_t TanPiOver12Q30 = 287701731;  // round((2 - sqrt(3)) * 2^30)

// atan(t) for t in [0, 1], Q30 in and out. Above tan(pi/12) the argument is moved below it
// with atan(t) = pi/6 + atan((sqrt(3) t - 1) / (t + sqrt(3))); there |u| <= 0.268 and the
// odd series to u^11 is accurate to about 2^-27.
int64_t AtanUnitQ30(int64_t t) {
    int64_t base = 0;
    int64_t u = t;
    if (t > TanPiOver12Q30) {
        const int64_t numerator = ((t * Sqrt3Q30) >> 30) - One30;
        const int64_t denominator = t + Sqrt3Q30;
        u = (numerator * One30) / denominator;
        base = PiOver6Q30;
    }
    const int64_t u2 = (u * u) >> 30;
    int64_t s = One30 / 11;
    s = One30 / 9 - ((u2 * s) >> 30);
    s = One30 / 7 - ((u2 * s) >> 30);
    s = One30 / 5 - ((u2 * s) >> 30);
    s = One30 / 3 - ((u2 * s) >> 30);
    s = One30 - ((u2 * s) >> 30);
    return base + ((u * s) >> 30);
}

}  // namespace

uint64_t ISqrt64(uint64_t n) {
    if (n < 2) {
        return n;
    }
    // Newton's iteration from above: x0 = 2^ceil(bits/2) >= sqrt(n), then it decreases
    // monotonically to floor(sqrt(n)).
    const int shift = (std::bit_width(n) + 1) / 2;
    uint64_t x = uint64_t{1} << shift;
    while (true) {
        const uint64_t y = (x + n / x) >> 1;
        if (y >= x) {
            return x;
        }
        x = y;
    }
}

uint64_t ISqrt128(UInt128 n) {
    if ((n >> 64) == 0) {
        return ISqrt64(static_cast<uint64_t>(n));
    }
    int bits = 64 + std::bit_width(static_cast<uint64_t>(n >> 64));
    UInt128 x = UInt128{1} << ((bits + 1) / 2);
    while (true) {
        const UInt128 y = (x + n / x) >> 1;
        if (y >= x) {
            return static_cast<uint64_t>(x);
        }
        x = y;
    }
}

int64_t Atan2Q30(Int128 y, Int128 x) {
    if (x == 0 && y == 0) {
        return 0;
    }
    UInt128 ay = y < 0 ? static_cast<UInt128>(0) - static_cast<UInt128>(y) : static_cast<UInt128>(y);
    UInt128 ax = x < 0 ? static_cast<UInt128>(0) - static_cast<UInt128>(x) : static_cast<UInt128>(x);
    const bool steep = ay > ax;
    UInt128 numerator = steep ? ax : ay;
    UInt128 denominator = steep ? ay : ax;
    // Keep numerator << 30 inside 128 bits.
    while ((denominator >> 96) != 0) {
        numerator >>= 1;
        denominator >>= 1;
    }
    int64_t t;
    if ((denominator >> 33) == 0) {
        t = static_cast<int64_t>((static_cast<uint64_t>(numerator) << 30) / static_cast<uint64_t>(denominator));
    } else {
        t = static_cast<int64_t>((numerator << 30) / denominator);
    }
    int64_t angle = AtanUnitQ30(t);
    if (steep) {
        angle = PiOver2Q30 - angle;
    }
    if (x < 0) {
        angle = PiQ30 - angle;
    }
    return y < 0 ? -angle : angle;
}

}  // namespace Lockstep::detail
