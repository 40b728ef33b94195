/*
 * Passes a pointer click through the interactable check to the stored handlers, a check that a
 * direct InvokeClick skips.
 */
#include "platform/engine/ui/Button.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/ui/FadeGroup.h"

namespace Engine::UI {

bool Button::IsInteractable() const { return _interactable && FadeGroup::AllowsInteraction(gameObject()); }

void Button::AddClickHandler(std::function<void()> handler) {
    // An empty function is dropped here, as calling it later would throw.
    if (handler) _onClick.push_back(std::move(handler));
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) InvokeClick();
}

void Button::InvokeClick() {
    // The loop runs over a copy because a handler that adds or clears handlers would invalidate
    // iterators into _onClick.
    const std::vector<std::function<void()>> handlers = _onClick;
    for (const auto& handler : handlers) {
        try {
            handler();
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
    }
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>();
    copy->_interactable = _interactable;
    return copy;
}

}  // namespace Engine::UI
