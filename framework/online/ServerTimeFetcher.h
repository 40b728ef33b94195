#pragma once
// Asks the backend's time service ("time") for the present time, on request or every
// SynchronizationDelayInSeconds while AutoSynchronize is on, keeps each answer in its Clock
// and tells TimeReceived. While it is registered, analytics events are stamped with its
// clock's expected time.
//
//   fetcher->TriggerUpdate();
//   if (auto now = fetcher->Clock.CurrentExpectedServerTime()) ...
//
// The answer's text is read as ISO 8601 with the invariant culture and kept in UTC; a text
// that is empty or does not parse counts as no value (a warning; the clock stays).

#include <optional>

#include "core/HandlerList.h"
#include "framework/online/DistributedClock.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/TimeFunctionResponse.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class ServerTimeFetcher : public ServiceComponent<ServerTimeFetcher> {
public:
    // The shortest periodic delay, in seconds.
    static constexpr int MinimumSynchronizationDelay = 10;

    DistributedClock Clock;
    bool AutoSynchronize = false;
    int SynchronizationDelayInSeconds = 300;

    // Fetches once with the result's policy; without a result, with 5 attempts 5 s apart plus
    // one second per retry. The result (may be nullptr) must outlive the routine.
    Engine::Routine SyncClock(OperationResult<ServerTimeInfo>* result);
    // Stamps the fetch time and starts SyncClock without a result on this component.
    void TriggerUpdate();
    // Seconds since the last fetch started (by the device's UTC clock).
    double TimeSinceLastFetchStarted() const;
    HandlerList<const Base::DateTime&>& TimeReceived() { return _timeReceived; }
    // Fetches through the registered fetcher with a patient policy and logs what came.
    void Test();

protected:
    void InitComponent(ServerTimeFetcher* instance) override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnTimeReceived(const Base::DateTime& time) { _timeReceived.Raise(time); }

private:
    Base::DateTime _lastFetchTime = DistributedClock::Epoch;
    HandlerList<const Base::DateTime&> _timeReceived;
};

}  // namespace Framework::Online
