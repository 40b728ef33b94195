/*
 * Turns enable changes into runtime notifications and passes routine calls to the scheduler, with
 * this behaviour as the host.
 */
#include "platform/engine/Behaviour.h"

#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/internal/RoutineScheduler.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (value == _enabled) return;
    // The running state is compared before and after the change, so a behaviour on an inactive
    // object flips its flag without notifying the runtime.
    const bool wasRunning = isActiveAndEnabled();
    _enabled = value;
    if (wasRunning && !isActiveAndEnabled()) Runtime::Disabled(this);
    if (!wasRunning && isActiveAndEnabled()) Runtime::Enabled(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Checked before the scheduler gets the routine, so a refused call starts nothing.
    if (Id().IsNone())
        throw Base::InvalidOperationException("StartCoroutine needs a behaviour added to a scene object.");
    return Internal::RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { Internal::RoutineScheduler::Stop(handle.Id()); }

void Behaviour::StopAllCoroutines() { Internal::RoutineScheduler::StopAllOf(this); }

}  // namespace Engine
