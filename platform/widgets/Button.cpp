/*
 * Puts a button's state on screen by starting a colour tween on its target object. Switching the
 * button on or off goes through the same SetState, with a zero duration.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/TweenColor.h"

namespace Widgets {

Engine::GameObject* Button::tweenTarget() const {
    if (Engine::GameObject* target = _tweenTarget.Get()) return target;
    return gameObject();
}

void Button::SetIsEnabled(bool value) {
    // Setting the value it already has leaves a hovered or pressed state alone.
    if (value == enabled()) return;
    SetEnabled(value);
    SetState(value ? ButtonState::Normal : ButtonState::Disabled, true);
}

void Button::SetState(ButtonState state, bool immediate) {
    _state = state;
    TweenColor::Begin(tweenTarget(), immediate ? 0.0f : _duration, ColorOf(state));
}

std::unique_ptr<Engine::Component> Button::Clone() const {
    auto copy = std::make_unique<Button>();
    for (int i = 0; i < 4; ++i) copy->_colors[i] = _colors[i];
    // The state is copied as a value; no tween is started here.
    copy->_state = _state;
    copy->_normalSprite = _normalSprite;
    copy->_duration = _duration;
    return copy;
}

}  // namespace Widgets
