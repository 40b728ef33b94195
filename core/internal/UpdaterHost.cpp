/*
 * Reaches the update-loop component for callers that need it to exist and for cleanup that must
 * also work without it.
 */
#include "core/internal/UpdaterHost.h"

#include "platform/base/Exception.h"

namespace Framework::Internal {

SystemUpdaterComponent& RequireUpdater() {
    SystemUpdaterComponent* updater = SystemUpdaterComponent::Instance();
    if (updater == nullptr)
        throw Base::InvalidOperationException("The update loop does not exist: call SystemUpdater::Initialize first.");
    return *updater;
}

void StopOnUpdater(Engine::RoutineHandle& routine) {
    if (routine.IsRunning()) {
        if (SystemUpdaterComponent* updater = SystemUpdaterComponent::Instance()) updater->StopCoroutine(routine);
    }
    // Cleared in every case, even when the component is gone and nothing could be stopped.
    routine = Engine::RoutineHandle();
}

}  // namespace Framework::Internal
