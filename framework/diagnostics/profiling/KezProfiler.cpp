/*
 * Starts sessions that average per-stage frame timings. A started session hands FrameMeasurer a
 * callback bound to its own address; each closed frame then arrives at Feed, which spreads the
 * record's thirteen numbers over the thirteen AverageOf members. Stop first finishes the averages
 * and then drops the subscription, which the destructor does too. Feed and Averages share one
 * order, so a change to either must be made in both.
 */
#include "framework/diagnostics/profiling/KezProfiler.h"

#include <array>

#include "framework/diagnostics/profiling/FrameMeasurer.h"
#include "framework/util/MathHelper.h"

namespace Framework::Diagnostics {

std::unique_ptr<KezProfiler::ProfilerSession> KezProfiler::Start(bool updateAvgEachFrame) {
    auto session = std::make_unique<ProfilerSession>(updateAvgEachFrame);
    session->Start();
    return session;
}

KezProfiler::ProfilerSession::ProfilerSession(bool updateAvgEachFrame)
    : overheadDurationAvg(-1, updateAvgEachFrame),
      physicsPassesCountAvg(-1, updateAvgEachFrame),
      physicsDurationAvg(-1, updateAvgEachFrame),
      fixedUpdateDurationAvg(-1, updateAvgEachFrame),
      internalPhysicsDurationAvg(-1, updateAvgEachFrame),
      waitForFixedUpdateDurationAvg(-1, updateAvgEachFrame),
      gameLogicDurationAvg(-1, updateAvgEachFrame),
      updateDurationAvg(-1, updateAvgEachFrame),
      internalAnimationDurationAvg(-1, updateAvgEachFrame),
      lateUpdateDurationAvg(-1, updateAvgEachFrame),
      renderingDurationAvg(-1, updateAvgEachFrame),
      endOfFrameDurationAvg(-1, updateAvgEachFrame),
      totalFrameDurationAvg(-1, updateAvgEachFrame) {}

// The callback holds a raw this, so the subscription must end before the members it feeds are
// destroyed.
KezProfiler::ProfilerSession::~ProfilerSession() { Unsubscribe(); }

void KezProfiler::ProfilerSession::Start() {
    // Without this check a second Start would subscribe twice, count each frame double and
    // overwrite the first key, leaving a callback that can no longer be removed.
    if (subscription != 0) return;  // already receiving frames
    subscription = FrameMeasurer::SubscribeFrameEnd([this](FrameDetails details) { Feed(details); });
}

std::array<AverageOf*, 13> KezProfiler::ProfilerSession::Averages() {
    return {&overheadDurationAvg,     &physicsPassesCountAvg, &physicsDurationAvg,           &fixedUpdateDurationAvg,
            &internalPhysicsDurationAvg, &waitForFixedUpdateDurationAvg, &gameLogicDurationAvg, &updateDurationAvg,
            &internalAnimationDurationAvg, &lateUpdateDurationAvg, &renderingDurationAvg, &endOfFrameDurationAvg,
            &totalFrameDurationAvg};
}

void KezProfiler::ProfilerSession::Stop() {
    for (AverageOf* average : Averages()) average->ProcessAverage();
    Unsubscribe();
}

void KezProfiler::ProfilerSession::Unsubscribe() {
    // Zero also marks a session already stopped, so Stop followed by the destructor unsubscribes
    // once.
    if (subscription == 0) return;
    FrameMeasurer::UnsubscribeFrameEnd(subscription);
    subscription = 0;
}

void KezProfiler::ProfilerSession::Feed(FrameDetails d) {
    // In the order of Averages(); each value in single precision.
    const std::int64_t values[] = {d.overheadDuration,        d.physicsPassesCount,       d.physicsDuration,
                                   d.fixedUpdateDuration,     d.internalPhysicsDuration,  d.waitForFixedUpdateDuration,
                                   d.gameLogicDuration,       d.updateDuration,           d.internalAnimationDuration,
                                   d.lateUpdateDuration,      d.renderingDuration,        d.endOfFrameDuration,
                                   d.totalFrameTime()};
    const std::array<AverageOf*, 13> averages = Averages();
    // A float holds whole numbers exactly up to 2^24, so a duration above 16,777,216 ticks, about
    // 1.7 seconds, may be rounded.
    for (std::size_t i = 0; i < averages.size(); ++i) averages[i]->Feed(static_cast<float>(values[i]));
}

float KezProfiler::ProfilerSession::averageFPS() const { return MathHelper::TicksToFPS(totalFrameDurationAvg.Average()); }

}  // namespace Framework::Diagnostics
