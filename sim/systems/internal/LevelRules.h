#pragma once
// What the match's rules share (first written for the level's: LevelSystem's files and
// PickupCollection): resolving an actor reference, the radius that decides reach and being
// inside a door or a bush, and the actor's ammunition stocks with their caps.

#include <cstdint>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/Components.h"
#include "sim/state/EntityRef.h"

namespace Match {

class Frame;
struct Actor;

namespace LevelRules {

// The stock caps: 999 units of each type but SPECIAL, which holds 12.
inline constexpr int32_t StockCap = 999;
inline constexpr int32_t SpecialStockCap = 12;

// FPVector2::Distance(a, b) compared with the length (-1 below, 0 equal, 1 above), computed
// on the exact square of the raw offset instead of through the square root; the result is
// the one the distance itself would give.
inline int32_t CompareDistance(Lockstep::FPVector2 a, Lockstep::FPVector2 b, Lockstep::FP length) {
    // The distance is the floor of the exact length in raw units: below L exactly when the
    // square sum is below L^2, above L exactly when it reaches (L + 1)^2.
    const Lockstep::FPVector2 d = a - b;
    const int64_t l = length.RawValue;
    if (l < 0) {
        return 1;
    }
    // The length is at least the larger offset, which settles most far pairs at once.
    const Lockstep::Int128 x = d.X.RawValue;
    const Lockstep::Int128 y = d.Y.RawValue;
    if (x > l || -x > l || y > l || -y > l) {
        return 1;
    }
    const auto sum = static_cast<Lockstep::UInt128>(x * x) + static_cast<Lockstep::UInt128>(y * y);
    const auto below = static_cast<Lockstep::UInt128>(l) * static_cast<Lockstep::UInt128>(l);
    if (sum < below) {
        return -1;
    }
    const auto above = static_cast<Lockstep::UInt128>(l + 1) * static_cast<Lockstep::UInt128>(l + 1);
    return sum >= above ? 1 : 0;
}

// The live actor the reference names; null for another kind, a stale reference or none.
Actor* ActorOf(Frame& f, EntityRef ref);
// The radius of the actor's mover circle; 0 for an actor without mover data.
Lockstep::FP MoverRadius(const Frame& f, const Actor& actor);
// The actor's stock of the type; null for NONE.
int32_t* StockOf(Actor& actor, AMMUNITION_TYPES type);
const int32_t* StockOf(const Actor& actor, AMMUNITION_TYPES type);
// Adds the units to the actor's stock of the type, up to the type's cap; nothing for NONE.
void AddToStock(Actor& actor, AMMUNITION_TYPES type, int32_t units);

}  // namespace LevelRules
}  // namespace Match
