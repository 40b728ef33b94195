/*
 * Seconds since the steady clock's own epoch; only differences carry meaning.
 */
#include "platform/engine/Clock.h"

#include <chrono>

namespace Engine {

double SystemClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
