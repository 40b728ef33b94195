#include "framework/util/CoroutineFrameRateSequencer.h"

#include "platform/engine/Waits.h"

namespace Framework {

CoroutineFrameRateSequencer::CoroutineFrameRateSequencer(float maxFrameDurationSec)
    : maxFrameDurationSec(maxFrameDurationSec), watch(Stopwatch::StartNew()) {}

Engine::Routine CoroutineFrameRateSequencer::CheckWait() {
    // In single precision, as the threshold is: 5 ms is exactly a threshold of 0.005.
    const float elapsedSeconds = static_cast<float>(watch.ElapsedMilliseconds()) / 1000.0f;
    if (elapsedSeconds > maxFrameDurationSec) {
        co_await Engine::NextFrame{};
        watch.Restart();
    }
}

void CoroutineFrameRateSequencer::Reset() { watch.Restart(); }

}  // namespace Framework
