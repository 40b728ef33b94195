#pragma once
// Profiler sessions: a session started here receives every closed frame's record from the
// frame measurer and keeps, for each stage and for the total, the average over every frame
// since it was created (sums and counts only, so its memory does not grow). With
// updateAvgEachFrame the averages are current after each frame; otherwise they hold 0 until
// Stop computes them. Stop unsubscribes; Start again adds later frames to the same sums. An
// average over no frame is not-a-number. The starter owns the session; it reports nothing on
// its own.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/diagnostics/profiling/AverageOf.h"
#include "framework/diagnostics/profiling/FrameDetails.h"

namespace Framework::Diagnostics {

class KezProfiler {
public:
    class ProfilerSession {
    public:
        explicit ProfilerSession(bool updateAvgEachFrame);
        ~ProfilerSession();
        ProfilerSession(const ProfilerSession&) = delete;
        ProfilerSession& operator=(const ProfilerSession&) = delete;

        void Start();
        void Stop();
        // One closed frame.
        void Feed(FrameDetails details);
        // Frames per second of the mean total frame time.
        float averageFPS() const;

        std::string name;
        AverageOf overheadDurationAvg;
        AverageOf physicsPassesCountAvg;
        AverageOf physicsDurationAvg;
        AverageOf fixedUpdateDurationAvg;
        AverageOf internalPhysicsDurationAvg;
        AverageOf waitForFixedUpdateDurationAvg;
        AverageOf gameLogicDurationAvg;
        AverageOf updateDurationAvg;
        AverageOf internalAnimationDurationAvg;
        AverageOf lateUpdateDurationAvg;
        AverageOf renderingDurationAvg;
        AverageOf endOfFrameDurationAvg;
        AverageOf totalFrameDurationAvg;

    private:
        void Unsubscribe();
        // The thirteen averages in field order.
        std::array<AverageOf*, 13> Averages();
        std::uint64_t subscription = 0;  // 0: not subscribed
    };

    // A new session, already started.
    static std::unique_ptr<ProfilerSession> Start(bool updateAvgEachFrame);
};

}  // namespace Framework::Diagnostics
