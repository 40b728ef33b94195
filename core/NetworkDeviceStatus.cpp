/*
 * Keeps the last two probe readings, so a switch shows from one poll until the next.
 */
#include "core/NetworkDeviceStatus.h"

#include <utility>

namespace Framework::Net {

NetworkDeviceStatus::NetworkDeviceStatus(Probe update) : _update(std::move(update)) {
    _status = _update();
    _previousStatus = _status;
}

void NetworkDeviceStatus::Update() {
    _previousStatus = _status;
    _status = _update();
}

}  // namespace Framework::Net
