#include "framework/app/TrustedClock.h"

#include "platform/base/Clock.h"

namespace Framework {

Base::DateTime TrustedClock::Now() const {
    return Base::Clock::Now().AddTicks(-OffsetSeconds() * Base::DateTime::kTicksPerSecond);
}

Base::DateTime TrustedClock::NowUtc() const {
    return Base::Clock::UtcNow().AddTicks(-OffsetSeconds() * Base::DateTime::kTicksPerSecond);
}

int TrustedClock::ClockReliability() {
    if (_reliability == 0 && StartNetworkCheck) StartNetworkCheck();
    return _reliability;
}

void TrustedClock::UpdateLocalOffsetFix() {
    if (!onlineTimeOffset || !StoreLocalOffsetFix) return;
    StoreLocalOffsetFix(*onlineTimeOffset - localTimeOffset);
}

}  // namespace Framework
