#pragma once
// The kit's toggle: an on/off value, shown by its active-state sprite widget (visible while
// the value is on). Setting the value shows it at once: the sprite's alpha is 1 when on and
// 0 when off.
//
// The active-state sprite is held as a plain widget.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class Toggle final : public Engine::Behaviour {
public:
    bool value() const { return _value; }
    void SetValue(bool value);
    Widget* activeSprite() const { return _activeSprite.Get(); }
    void SetActiveSprite(Widget* value) { _activeSprite = Engine::MakeHandle(value); }

    // A copy has the value, not the sprite (its owner names the copy's own).
    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Toggle>();
        copy->_value = _value;
        return copy;
    }

private:
    bool _value = false;
    Engine::Handle<Widget> _activeSprite;
};

}  // namespace Widgets
