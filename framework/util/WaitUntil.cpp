/*
 * Throttles a co_await condition: each engine poll calls keepWaiting, which runs the caller's test
 * once the interval has passed.
 */
#include "framework/util/WaitUntil.h"

#include <utility>

#include "platform/engine/Time.h"

namespace Framework {

// The poll holds a pointer to this object, so the object must stay in place while awaited; copying
// is deleted.
WaitUntil::WaitUntil(std::function<bool()> checkFunc, float testInterval)
    : checkFunction(std::move(checkFunc)), checkInterval(testInterval), _wait(Poll{this}) {}

bool WaitUntil::keepWaiting() {
    const float now = Engine::Time::time();
    if (now > lastCheck + checkInterval) {
        lastCheck = now;
        return !checkFunction();
    }
    return true;
}

}  // namespace Framework
