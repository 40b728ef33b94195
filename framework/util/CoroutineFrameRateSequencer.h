#pragma once
// Lets a long routine give the frame back once it has worked for longer than a threshold
// since the last time it did.
//
//   CoroutineFrameRateSequencer sequencer(0.005f);   // 5 ms of work per frame
//   for (auto& item : items) {
//       Process(item);
//       co_await sequencer.CheckWait();
//   }

#include "framework/util/Stopwatch.h"
#include "platform/engine/Routine.h"

namespace Framework {

class CoroutineFrameRateSequencer {
public:
    // The threshold, in seconds.
    float maxFrameDurationSec;
    // Running since construction or the last restart.
    Stopwatch watch;

    // Stores the threshold and starts the stopwatch.
    explicit CoroutineFrameRateSequencer(float maxFrameDurationSec);

    // When more than the threshold has passed on the stopwatch (in whole milliseconds): waits
    // one frame, then restarts the stopwatch. Otherwise ends at once.
    Engine::Routine CheckWait();
    // Restarts the stopwatch from zero.
    void Reset();
};

}  // namespace Framework
