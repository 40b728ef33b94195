#pragma once
// Watches the device's internet reachability: once a second of game time (so not while the
// time scale is 0) it reads the engine's reachability state and, when the local-area or the
// carrier connection changed, raises ConnectivityChanged and then NetworkReachable (a
// connection switched on, which includes a move from one kind to the other) or NetworkLost.
//
//   Framework::Net::NetworkHelper::Current()->NetworkReachable().Add(
//       [](Framework::Net::NetworkHelper*, const Framework::EventArgs&) { ResumeDownloads(); });
//
// The one NetworkHelper is made by the first Current and polls for the rest of the run, on
// a routine of the main-thread queue's component (Loom); without a Loom (outside play mode)
// it does not poll. A handler that throws ends the polling. Main thread only, except adding
// and removing handlers.

#include "core/EventArgs.h"
#include "core/HandlerList.h"
#include "core/NetworkDeviceStatus.h"
#include "core/Loom.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Framework::Net {

class NetworkHelper {
public:
    // The period of the polling, in seconds.
    static constexpr float WaitTime = 1.0f;

    using Event = EventAccess<NetworkHelper*, const EventArgs&>;

    // The one watcher, made on first use (its first poll runs then and raises nothing).
    static NetworkHelper* Current();

    NetworkHelper(const NetworkHelper&) = delete;
    NetworkHelper& operator=(const NetworkHelper&) = delete;
    ~NetworkHelper();

    // The polling period in seconds; a new period applies from the next pause on.
    float Tick() const { return _tick; }
    void SetTick(float seconds);

    // The local-area or the carrier connection is on.
    bool IsNetworkDeviceOn() const { return _localDevice.Status() || _carrierDevice.Status(); }
    // Wi-Fi or wired reachability.
    const NetworkDeviceStatus& IsLocalAreaReachable() const { return _localDevice; }
    // Mobile data reachability.
    const NetworkDeviceStatus& IsCarrierReachable() const { return _carrierDevice; }

    // Handlers take (this watcher, EventArgs::Empty).
    Event ConnectivityChanged() { return {_connectivityChanged, Event::Adding::Combine}; }
    Event NetworkLost() { return {_networkLost, Event::Adding::Combine}; }
    Event NetworkReachable() { return {_networkReachable, Event::Adding::Combine}; }

private:
    NetworkHelper();
    Engine::Routine Poll();
    void RaiseChangeEvents();

    float _tick = WaitTime;
    NetworkDeviceStatus _localDevice;
    NetworkDeviceStatus _carrierDevice;
    Engine::WaitForSeconds _pollTimer{WaitTime};
    HandlerList<NetworkHelper*, const EventArgs&> _connectivityChanged;
    HandlerList<NetworkHelper*, const EventArgs&> _networkLost;
    HandlerList<NetworkHelper*, const EventArgs&> _networkReachable;
    Engine::Handle<Loom> _host;
    Engine::RoutineHandle _polling;
};

}  // namespace Framework::Net
