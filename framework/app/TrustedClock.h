#pragma once
// The clock that cannot be fooled by the player changing the device clock: the device time
// corrected by an offset in whole seconds (device minus trusted). The online offset, once a
// network check has measured it, wins over the local one.
//
//   TrustedClock::Instance()->NowUtc();
//
// The network check that measures the online offset, and the user record that keeps the
// correction, register themselves here when they exist. Tests set the device time through
// Base::Clock::SetSource. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/LazySingleton.h"
#include "platform/base/DateTime.h"

namespace Framework {

class TrustedClock : public LazySingleton<TrustedClock> {
public:
    // Seconds, device time minus server time, from the last successful online check; none
    // before one has succeeded.
    std::optional<std::int64_t> onlineTimeOffset;
    // Seconds, used while no online offset is known.
    std::int64_t localTimeOffset = 0;
    // The run of the clock has started; its online check has finished (with or without
    // success).
    bool sessionStarted = false;
    bool onlineCheckFinished = false;

    // Starts a network time check; set by the network check when it exists.
    static inline std::function<void()> StartNetworkCheck;
    // Stores the correction in the user record; false while there is no user record. Set by
    // the user record.
    static inline std::function<bool(std::int64_t)> StoreLocalOffsetFix;

    // The trusted local time and UTC time.
    Base::DateTime Now() const;
    Base::DateTime NowUtc() const;

    // 0 not established, 1 consistent with the clock's records, 2 confirmed online. While it
    // is 0, reading it first asks for a network check.
    int ClockReliability();
    void SetClockReliability(int level) { _reliability = level; }
    bool IsSessionRunning() const { return sessionStarted && onlineCheckFinished; }

    // With an online offset known, stores the online minus the local offset through
    // StoreLocalOffsetFix; nothing otherwise.
    void UpdateLocalOffsetFix();

private:
    std::int64_t OffsetSeconds() const { return onlineTimeOffset.value_or(localTimeOffset); }
    int _reliability = 0;
};

}  // namespace Framework
