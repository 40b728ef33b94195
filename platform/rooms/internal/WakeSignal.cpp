#include "platform/rooms/internal/WakeSignal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace Rooms::internal {

// Without a descriptor (-1) a raise does nothing and the waits only time out: the thread
// still runs, a little later.
WakeSignal::WakeSignal() : _fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeSignal::~WakeSignal() { ::close(_fd); }

void WakeSignal::Raise() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(_fd, &one, sizeof(one));
}

void WakeSignal::Clear() {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(_fd, &count, sizeof(count));
}

bool WakeSignal::Wait(int timeoutMs) {
    pollfd fd{_fd, POLLIN, 0};
    if (::poll(&fd, 1, timeoutMs) > 0) {
        Clear();
        return true;
    }
    return false;
}

}  // namespace Rooms::internal
