/*
 * Refills a spending allowance lazily: each query first credits the time gone by, so no timer is
 * needed.
 */
#include "platform/rooms/internal/RateBudget.h"

#include <algorithm>

namespace Rooms::internal {

void RateBudget::Fill(int64_t now) {
    if (now > _filled) {
        _left = std::min(_capacity, _left + _perSecond * static_cast<double>(now - _filled) / 1e6);
    }
    // A time before the mark credits nothing and cannot move it back, so no stretch counts twice.
    _filled = std::max(_filled, now);
}

bool RateBudget::Holds(uint64_t amount, int64_t now) {
    Fill(now);
    return static_cast<double>(amount) <= _left;
}

bool RateBudget::Spend(uint64_t amount, int64_t now) {
    Fill(now);
    if (static_cast<double>(amount) > _left) {
        return false;
    }
    _left -= static_cast<double>(amount);
    return true;
}

void RateBudget::Charge(uint64_t amount, int64_t now) {
    Fill(now);
    _left -= static_cast<double>(amount);
}

}  // namespace Rooms::internal
