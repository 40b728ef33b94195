/*
 * Delivers pointer events to the components of one object through a single template, Send. Each
 * public method only picks the handler interface and callback, and Send does the filtering,
 * calling, counting and error logging. Receivers are chosen before the first call and checked
 * again just before their own.
 */
#include "platform/engine/ui/PointerEvents.h"

#include <exception>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace Engine::UI {

namespace {

// Handler is deduced from the member pointer passed in, so a new event needs only its interface
// and a one-line method.
template <class Handler>
int Send(GameObject* target, const PointerEventData& eventData, void (Handler::*callback)(const PointerEventData&)) {
    if (target == nullptr || !target->activeInHierarchy()) return 0;
    // Gathered first: a handler may add or remove components of the object.
    std::vector<Handle<Behaviour>> receivers;
    for (Component* component : target->GetComponents()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // Both casts must succeed: a component that takes the event but is no Behaviour is left
        // out. Handles are stored so that a receiver destroyed by an earlier one reads as null.
        if (behaviour != nullptr && dynamic_cast<Handler*>(component) != nullptr) receivers.emplace_back(behaviour);
    }
    int received = 0;
    for (const Handle<Behaviour>& receiver : receivers) {
        Behaviour* behaviour = receiver.Get();
        // Checked at call time because an earlier handler may have changed things: if the first of
        // three receivers disables the second, the third is still called and the result is 2.
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled() || behaviour->IsDestroyScheduled()) continue;
        // Counted before the call, so a handler that throws is included in the result.
        ++received;
        try {
            (dynamic_cast<Handler*>(behaviour)->*callback)(eventData);
        } catch (...) {
            Debug::LogException(std::current_exception(), behaviour);
        }
    }
    return received;
}

}  // namespace

int PointerEvents::Down(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IPointerDownHandler::OnPointerDown);
}
int PointerEvents::Up(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IPointerUpHandler::OnPointerUp);
}
int PointerEvents::Click(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IPointerClickHandler::OnPointerClick);
}
int PointerEvents::Enter(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IPointerEnterHandler::OnPointerEnter);
}
int PointerEvents::Exit(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IPointerExitHandler::OnPointerExit);
}
int PointerEvents::BeginDrag(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IBeginDragHandler::OnBeginDrag);
}
int PointerEvents::Drag(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IDragHandler::OnDrag);
}
int PointerEvents::EndDrag(GameObject* target, const PointerEventData& eventData) {
    return Send(target, eventData, &IEndDragHandler::OnEndDrag);
}

}  // namespace Engine::UI
