#include "core/util/internal/FrameContinuations.h"

#include <utility>

#include "core/Loom.h"

namespace TrackedEvents::Internal {

void RunEachFrameUntilDone(std::function<bool()> step) {
    Loom::QueueOnMainThread([step = std::move(step)] {
        if (!step()) RunEachFrameUntilDone(step);
    });
}

}  // namespace TrackedEvents::Internal
