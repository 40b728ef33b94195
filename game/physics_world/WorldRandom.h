#pragma once
// Draws of the engine-physics match world, all from the engine's seeded random source so a
// run is repeatable: shuffles, and the round-ups and round-to-nearest (halves to even) of
// drawn floats.

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/util/ContainerHelper.h"
#include "platform/engine/Random.h"

namespace Game::PhysicsWorld {

// Shuffles the list in place with a generator seeded from the engine's random source.
template <class T>
void WorldShuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    Framework::ContainerHelper::Shuffle(list, Engine::Random::Range(INT_MIN, INT_MAX));
}

inline std::int32_t RoundHalfEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }
inline std::int32_t RoundUp(float value) { return static_cast<std::int32_t>(std::ceil(value)); }

}  // namespace Game::PhysicsWorld
