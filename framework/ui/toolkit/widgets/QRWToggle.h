#pragma once
// A toggle: a plain element (not a container) whose scene object (made from "QuorWin_Toggle"
// unless the layout names another template) carries the widget kit's toggle, with its
// active-state sprite as the child object "Checkmark". It holds one on/off state, Active;
// the kit's toggle shows it at the next layout pass (the element does not listen to the
// kit's toggle: window scripts call Toggle from a click handler). Each pass also sizes the
// active-state sprite to the element's layout width and height.
//
// Main thread only.

#include <memory>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Toggle.h"

namespace Framework::QuorWin {

class QRWToggle : public QRWElement {
public:
    static constexpr const char* ActiveSpriteName = "Checkmark";

    QRWToggle() = default;

    static void Reflect(TypeBuilder<QRWToggle>& t);

    Widgets::Toggle* toggleComponent() const { return _toggle.Get(); }

    bool Active = false;

    // Inverts Active and updates the element at once.
    void Toggle();

    void DoUpdate() override;
    void UpdateWidgets() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    Engine::Handle<Widgets::Toggle> _toggle;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWToggle)
