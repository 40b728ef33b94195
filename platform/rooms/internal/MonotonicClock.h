#pragma once
// The room library's clock: microseconds of the steady clock, for deadlines and delays that
// a change of the wall clock must not move.

#include <chrono>
#include <cstdint>

namespace Rooms::internal {

inline int64_t MonotonicMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace Rooms::internal
