/*
 * Holds the process's one active platform behind a mutex.
 */
#include "platform/social/ISocialPlatform.h"

#include <mutex>

namespace Social {

namespace {

struct ActivePlatform {
    std::mutex lock;
    std::shared_ptr<ISocialPlatform> platform;
};

ActivePlatform& State() {
    static ActivePlatform state;
    return state;
}

}  // namespace

std::shared_ptr<ISocialPlatform> ISocialPlatform::Active() {
    std::lock_guard guard(State().lock);
    // The pointer is copied under the lock, so a caller's platform stays alive even when SetActive
    // replaces it meanwhile.
    return State().platform;
}

void ISocialPlatform::SetActive(std::shared_ptr<ISocialPlatform> platform) {
    std::lock_guard guard(State().lock);
    State().platform = std::move(platform);
}

}  // namespace Social
