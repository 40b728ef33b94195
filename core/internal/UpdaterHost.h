#pragma once
// The update-loop component as the host of the routines of tasks and queues.

#include "core/SystemUpdaterComponent.h"
#include "platform/engine/Routine.h"

namespace Framework::Internal {

// The component; an invalid-operation error when the update loop does not exist.
SystemUpdaterComponent& RequireUpdater();
// Stops the routine when it still runs (and the component still exists); clears the handle.
void StopOnUpdater(Engine::RoutineHandle& routine);

}  // namespace Framework::Internal
