/*
 * Hands a boolean event to the element's script as a one-item argument array; an event that
 * arrives while there is no element is dropped, not queued for later.
 */
#include "framework/ui/behaviours/EngineEventsBehaviour.h"

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::UI {

void EngineEventsBehaviour::Forward(std::string_view functionName, bool value) {
    auto element = Element();
    if (!element) return;
    const Any args[] = {Any(value)};
    element->TryCallFunction(functionName, args);
}

void EngineEventsBehaviour::Reflect(TypeBuilder<EngineEventsBehaviour>& t) {
    Describe(t, "Behaviors", "EngineEventsBehaviour");
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::EngineEventsBehaviour)
