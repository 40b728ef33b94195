/*
 * Pairs the profiler's tags and times by index; the tag count alone bounds the loop, so times
 * needs as many entries.
 */
#include "framework/app/tracking/ProfilerHelperExtensions.h"

#include "framework/app/tracking/AnalyticsManager.h"

namespace Framework {

void ProfilerHelperExtensions::SendMetrics(const ProfilerHelper& profiler) {
    AnalyticsManager* manager = AnalyticsManager::Instance();
    for (int i = 0; i < profiler.tags().size; ++i) manager->TrackKezDuration(profiler.tags().buffer[i], profiler.times().buffer[i]);
}

}  // namespace Framework
