#pragma once
// The state of a task, and of a queue of tasks.

#include <cstdint>

namespace Framework {

enum class TaskQueueState : std::int32_t {
    Waiting = 0,     // created, not started
    Processing = 1,  // started, not finished
    Finished = 2,    // done or cancelled
};

}  // namespace Framework
