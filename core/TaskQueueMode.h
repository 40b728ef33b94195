#pragma once
// How a queue of the event-chained family behaves when it runs empty.

#include <cstdint>

namespace Framework {

enum class TaskQueueMode : std::int32_t {
    // Finishes when it runs empty; refuses tasks once started.
    Finite = 0,
    // Goes back to waiting when it runs empty, and starts again when a task arrives.
    Continuous = 1,
};

}  // namespace Framework
