#pragma once
// RateBudget: how much of something (messages, bytes) one sender may spend per second. It
// fills at its rate up to its capacity (one second's worth unless told) and starts full, so
// a sender may spend the capacity at once and then its rate. Times are in microseconds of
// one steady clock.

#include <cstdint>

namespace Rooms::internal {

class RateBudget {
public:
    explicit RateBudget(uint64_t perSecond = 0) : RateBudget(perSecond, perSecond) {}
    RateBudget(uint64_t perSecond, uint64_t capacity)
        : _perSecond(static_cast<double>(perSecond)), _capacity(static_cast<double>(capacity)), _left(_capacity) {}

    // Whether the budget holds `amount` now.
    bool Holds(uint64_t amount, int64_t now);
    // Spends `amount` when the budget holds that much; otherwise spends nothing and is false.
    bool Spend(uint64_t amount, int64_t now);
    // Spends `amount` even past what the budget holds (for what may not be refused): the
    // sender then waits for the budget to fill again.
    void Charge(uint64_t amount, int64_t now);

private:
    void Fill(int64_t now);

    double _perSecond;
    double _capacity;
    double _left;
    int64_t _filled = 0;
};

}  // namespace Rooms::internal
