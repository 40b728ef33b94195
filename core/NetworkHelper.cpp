/*
 * Makes the one watcher on demand and runs its polling loop as a routine on the Loom component.
 * Each pass updates both device statuses through the lambdas set in the constructor, lets
 * RaiseChangeEvents report a change in either, and then pauses on _pollTimer.
 */
#include "core/NetworkHelper.h"

#include <utility>

#include "core/Loom.h"
#include "core/internal/NetworkHelperState.h"
#include "platform/engine/Application.h"

namespace Framework::Net {

namespace {

// The watcher lives to the end of the process; it is never destroyed at exit, when the
// runtime that hosts its routine may already be gone.
NetworkHelper*& CurrentSlot() {
    static NetworkHelper* current = nullptr;
    return current;
}

bool ReachableVia(Engine::NetworkReachability kind) { return Engine::Application::internetReachability() == kind; }

}  // namespace

namespace Internal {

// The slot is emptied before the destructor runs, so the next Current builds a fresh watcher; with
// no watcher yet, deleting null does nothing.
void ResetNetworkHelperForTests() { delete std::exchange(CurrentSlot(), nullptr); }

}  // namespace Internal

NetworkHelper* NetworkHelper::Current() {
    NetworkHelper*& current = CurrentSlot();
    if (current == nullptr) current = new NetworkHelper();
    return current;
}

NetworkHelper::NetworkHelper()
    : _localDevice([] { return ReachableVia(Engine::NetworkReachability::ReachableViaLocalAreaNetwork); }),
      _carrierDevice([] { return ReachableVia(Engine::NetworkReachability::ReachableViaCarrierDataNetwork); }) {
    if (Loom* loom = Loom::Current()) {
        _host = Engine::Handle<Loom>(loom);
        _polling = loom->StartCoroutine(Poll());
    }
}

NetworkHelper::~NetworkHelper() {
    // Poll works on this object's members, so it has to be stopped before they go; a host that is
    // already gone is skipped.
    if (Loom* host = _host.Get()) host->StopCoroutine(_polling);
}

void NetworkHelper::SetTick(float seconds) {
    _tick = seconds;
    _pollTimer = Engine::WaitForSeconds(seconds);
}

Engine::Routine NetworkHelper::Poll() {
    while (true) {
        _localDevice.Update();
        _carrierDevice.Update();
        // Both statuses are updated before either is tested, so a move from local area to carrier
        // in one pass raises a single round of events.
        if (_localDevice.HasChanged() || _carrierDevice.HasChanged()) RaiseChangeEvents();
        co_await _pollTimer;
    }
}

void NetworkHelper::RaiseChangeEvents() {
    _connectivityChanged.Raise(this, EventArgs::Empty);
    // One connection switching on outweighs the other switching off: local area off with carrier
    // on raises NetworkReachable, not NetworkLost.
    if (_localDevice.HasSwitchOn() || _carrierDevice.HasSwitchOn()) {
        _networkReachable.Raise(this, EventArgs::Empty);
    } else {
        _networkLost.Raise(this, EventArgs::Empty);
    }
}

}  // namespace Framework::Net
