#pragma once
// The report of one QA recording: the per-key average over its frames, the frame count, the
// recording's game time, the object and tween counts at its stop, and its differences from
// the previous and from the first report (empty until computed).

#include <cstdint>
#include <utility>

#include "framework/diagnostics/profiling/FramePerf.h"

namespace Framework::Diagnostics {

class RecordPerf {
public:
    RecordPerf(FramePerf averageFramePerformance, std::int32_t frameCount, float recordTime, std::int32_t endGameObjectCount,
               std::int32_t endGameActiveObjectCount, std::int32_t endPlayingTweenCount)
        : averageFramePerformance(std::move(averageFramePerformance)),
          endGameObjectCount(endGameObjectCount),
          endGameActiveObjectCount(endGameActiveObjectCount),
          endPlayingTweenCount(endPlayingTweenCount),
          frameCount(frameCount),
          recordTime(recordTime) {}

    void UpdateDeltaPerformance(const FramePerf& lastAverageFramePerformance) {
        deltaAverage = averageFramePerformance - lastAverageFramePerformance;
        deltaPercentAverage = FramePerf::GetAsPercentDiff(lastAverageFramePerformance, averageFramePerformance);
    }
    void UpdateAbsoluteDeltaPerformance(const FramePerf& firstAverageFramePerformance) {
        absoluteDeltaAverage = averageFramePerformance - firstAverageFramePerformance;
        absoluteDeltaPercentAverage = FramePerf::GetAsPercentDiff(firstAverageFramePerformance, averageFramePerformance);
    }

    FramePerf averageFramePerformance;
    std::int32_t endGameObjectCount;
    std::int32_t endGameActiveObjectCount;
    std::int32_t endPlayingTweenCount;
    std::int32_t frameCount;
    float recordTime;
    FramePerf deltaAverage;
    FramePerf deltaPercentAverage;
    FramePerf absoluteDeltaAverage;
    FramePerf absoluteDeltaPercentAverage;
};

}  // namespace Framework::Diagnostics
