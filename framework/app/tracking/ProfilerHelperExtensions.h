#pragma once
// Sends the sections a profiler timed as duration events of the analytics manager: one
// TrackKezDuration per section, in the order the sections were first started, with the
// section's name and its time in seconds. Main thread only.

#include "core/ProfilerHelper.h"

namespace Framework {

class ProfilerHelperExtensions {
public:
    static void SendMetrics(const ProfilerHelper& profiler);
};

}  // namespace Framework
