/*
 * Restarts the monitor's stopwatch on each update, looking the monitor up afresh as it may come or
 * go.
 */
#include "framework/diagnostics/profiling/FrameStartRestart.h"

#include "framework/diagnostics/profiling/FramerateMonitor.h"

namespace Framework::Diagnostics {

void FrameStartRestart::Update() {
    if (FramerateMonitor* monitor = FramerateMonitor::Instance()) monitor->stopwatch.Restart();
}

}  // namespace Framework::Diagnostics
