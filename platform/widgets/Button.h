#pragma once
// A button: the colours of its four states (normal, hover, pressed, disabled), the state it
// shows, and the sprite of its normal state. Its target object (its own unless set) shows
// the state's colour on its widget: SetState with `immediate` colours it at once, otherwise
// through a colour tween of `duration` seconds. Disabling the component (isEnabled false)
// shows the disabled state at once; enabling it shows the normal state at once.
//
// The hover and pressed states come from pointing, which the stand-in does not deliver: the
// states are set by the component's callers.

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/KitSettings.h"

namespace Widgets {

class Button final : public Engine::Behaviour {
public:
    const Engine::Color& defaultColor() const { return _colors[0]; }
    void SetDefaultColor(const Engine::Color& value) { _colors[0] = value; }
    const Engine::Color& hover() const { return _colors[1]; }
    void SetHover(const Engine::Color& value) { _colors[1] = value; }
    const Engine::Color& pressed() const { return _colors[2]; }
    void SetPressed(const Engine::Color& value) { _colors[2] = value; }
    const Engine::Color& disabledColor() const { return _colors[3]; }
    void SetDisabledColor(const Engine::Color& value) { _colors[3] = value; }
    // The colour of a state.
    const Engine::Color& ColorOf(ButtonState state) const { return _colors[static_cast<int>(state)]; }

    bool isEnabled() const { return enabled(); }
    void SetIsEnabled(bool value);

    ButtonState state() const { return _state; }
    void SetState(ButtonState state, bool immediate);

    const std::string& normalSprite() const { return _normalSprite; }
    void SetNormalSprite(std::string value) { _normalSprite = std::move(value); }
    // The object whose widget takes the colours; its own when none is set (a copy targets
    // its own).
    Engine::GameObject* tweenTarget() const;
    void SetTweenTarget(Engine::GameObject* value) { _tweenTarget = Engine::MakeHandle(value); }
    float duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }

    std::unique_ptr<Engine::Component> Clone() const override;

private:
    Engine::Color _colors[4] = {Engine::Color::white(), {0.88f, 0.88f, 0.88f, 1}, {0.72f, 0.72f, 0.72f, 1},
                                {0.5f, 0.5f, 0.5f, 1}};
    ButtonState _state = ButtonState::Normal;
    std::string _normalSprite;
    Engine::Handle<Engine::GameObject> _tweenTarget;
    float _duration = 0.2f;
};

}  // namespace Widgets
