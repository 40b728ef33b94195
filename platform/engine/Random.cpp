/*
 * Produces random numbers from four state words kept in the runtime state. Each draw goes through
 * Next, which advances those words; the two Range functions shape its output, and value and the
 * geometric functions build on Range. Rejection loops use a varying number of draws, so adding or
 * removing a call shifts all later results of a seeded run.
 */
#include "platform/engine/Random.h"

#include <cmath>

#include "platform/base/Exception.h"
#include "platform/base/Thread.h"
#include "platform/engine/internal/State.h"

namespace Engine {

namespace Internal {

namespace {
// Advances `x` through the reference, so successive calls give successive outputs.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void SeedRandom(std::uint32_t (&s)[4], std::int32_t seed) {
    // The cast to 32 bits stops sign extension: seed -1 becomes 0xFFFFFFFF, not 64 set bits.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
    // The step only shifts, rotates and xors, so from all zeros it would return 0 forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;  // xoshiro's one forbidden state
}

}  // namespace Internal

namespace {

// `k` must be from 1 to 31, as a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// xoshiro128**: small, fast and the same on every platform.
std::uint32_t Next() {
    Internal::RuntimeState& state = Internal::State();
    if (!Base::MainThread::IsCurrent())
        throw Base::InvalidOperationException("Random.Range can only be called from the main thread.");
    std::uint32_t* s = state.random;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

}  // namespace

void Random::InitState(std::int32_t seed) { Internal::SeedRandom(Internal::State().random, seed); }

Random::State Random::state() {
    State state;
    for (int i = 0; i < 4; ++i) state.s[i] = Internal::State().random[i];
    return state;
}

void Random::SetState(const State& state) {
    for (int i = 0; i < 4; ++i) Internal::State().random[i] = state.s[i];
    std::uint32_t* s = Internal::State().random;
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;  // xoshiro's one forbidden state
}

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // Widened first because the full int range spans 4294967295, which overflows 32 signed bits.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: exactly uniform over the span.
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    if (static_cast<std::uint32_t>(m) < span) {
        // This is 2^32 mod span, 4 for a span of 6: low words 0 to 3 are drawn again. It is always
        // below span, so the check above skips the costly division for most small spans.
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(Next()) * span;
    }
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float maxExclusive) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(maxExclusive > min)) return min;
    // The top 24 bits fit a float exactly, so the unit value cannot round up to 1.
    const float unit = static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);  // [0, 1)
    float value = min + unit * (maxExclusive - min);
    if (value >= maxExclusive) value = std::nextafter(maxExclusive, min);  // rounding
    return value;
}

float Random::value() {
    // 2^24 + 1 evenly spaced values from 0 to 1: every step is exact in a float.
    return static_cast<float>(Range(0, (1 << 24) + 1)) * (1.0f / 16777216.0f);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float squared = point.sqrMagnitude();
        // The upper bound drops the cube's corners, which would crowd directions toward them; the
        // lower one avoids dividing by a length near zero.
        if (squared <= 1.0f && squared > 1e-6f) return point / std::sqrt(squared);
    }
}

}  // namespace Engine
