#pragma once
// How a task queue is driven.

#include <cstdint>

namespace Framework {

enum class TaskQueueType : std::int32_t {
    // Steps through its tasks at once, without waiting for frames.
    Sync = 0,
    // Steps once per frame at the end of the frame (the same as Coroutine: no thread).
    Async = 1,
    // Steps once per frame at the end of the frame; the first task starts inside Start.
    Coroutine = 2,
    // As Coroutine, but each task starts at the end of a frame (the first one at the end of
    // the frame in which the queue starts).
    DelayedCoroutine = 3,
};

}  // namespace Framework
