#pragma once
// A button of the rectangle-based UI: a click sent to its object (PointerEvents::Click) calls
// its click handlers, in the order they were added, while the button is interactable: its own
// flag is on and every fade group on its object and above it lets interaction through
// (FadeGroup.h); code can raise the click itself (InvokeClick). A handler that throws is logged through the engine's log handler and the
// others are still called; handlers added or removed by a handler count from the next click.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace Engine::UI {

class Button final : public Behaviour, public IPointerClickHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its own flag and the fade groups over it.
    bool IsInteractable() const;

    void AddClickHandler(std::function<void()> handler);
    void RemoveAllClickHandlers() { _onClick.clear(); }
    int clickHandlerCount() const { return static_cast<int>(_onClick.size()); }
    // Raises the click as code does: the handlers are called whether or not the button is
    // interactable.
    void InvokeClick();

    void OnPointerClick(const PointerEventData& eventData) override;

    // Copies keep the flag; the handlers belong to the original.
    std::unique_ptr<Component> Clone() const override;

private:
    bool _interactable = true;
    std::vector<std::function<void()>> _onClick;
};

}  // namespace Engine::UI
