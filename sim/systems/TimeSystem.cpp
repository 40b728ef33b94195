/*
 * Accumulates match time in the global record; the system itself holds no state.
 */
#include "sim/systems/TimeSystem.h"

namespace Match {

void TimeSystem::Update(Frame& f) { f.Global()->elapsedTime += f.DeltaTime(); }

}  // namespace Match
