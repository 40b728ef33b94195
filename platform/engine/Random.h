#pragma once
// The engine's uniform random source, for the main thread only (Base::MainThread, which
// the runtime marks; another thread gets an invalid-operation error). Seedable, and seeded with 0 at start and by Runtime::Reset, so
// a run is repeatable unless the program seeds it otherwise.

#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Random {
public:
    // The generator's whole state, to draw from another seed for a while and come back.
    struct State {
        std::uint32_t s[4] = {};
    };

    static void InitState(std::int32_t seed);
    static State state();
    static void SetState(const State& state);
    // A whole number in [min, maxExclusive); min when maxExclusive <= min.
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // A number in [min, maxExclusive); min when maxExclusive <= min.
    static float Range(float min, float maxExclusive);
    // A uniform number in [0, 1], both ends included.
    static float value();
    // A uniform point of the unit disc (its edge included), drawn by rejection from the
    // square around it.
    static Vector2 insideUnitCircle();
    // A uniform point of the unit sphere's surface: a point of the ball drawn by rejection
    // from the cube around it (too near the centre drawn again), brought to length 1.
    static Vector3 onUnitSphere();
};

}  // namespace Engine
