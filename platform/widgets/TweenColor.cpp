/*
 * Runs the tween as a component that is enabled only while it has work: Begin sets the end colours
 * and the factor, Update advances the factor, and Apply writes the sampled colour to the widget.
 */
#include "platform/widgets/TweenColor.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

TweenColor* TweenColor::Begin(Engine::GameObject* object, float duration, const Engine::Color& to) {
    if (object == nullptr) return nullptr;
    auto* tween = object->GetComponent<TweenColor>();
    if (tween == nullptr) tween = object->AddComponent<TweenColor>();
    const Widget* widget = object->GetComponent<Widget>();
    tween->_from = widget != nullptr ? widget->color() : to;
    tween->_to = to;
    tween->_duration = duration;
    tween->_factor = 0;
    // Finished here because Update divides by the duration.
    if (duration <= 0) {
        tween->_factor = 1;
        tween->Apply();
        tween->SetEnabled(false);
    } else {
        tween->SetEnabled(true);
    }
    return tween;
}

Engine::Color TweenColor::Sample(float factor) const {
    // The ends are returned as stored, so the final colour carries no rounding from the
    // interpolation.
    if (factor >= 1) return _to;
    if (factor <= 0) return _from;
    return Engine::Color::LerpUnclamped(_from, _to, factor);
}

void TweenColor::Update() {
    // Capped at 1, so a long frame cannot overshoot. With a duration of 0.5, a frame of 0.1 adds
    // 0.2.
    _factor = std::min(1.0f, _factor + static_cast<float>(Engine::Time::unscaledDeltaTime()) / _duration);
    Apply();
    if (_factor >= 1) SetEnabled(false);
}

void TweenColor::Apply() {
    if (gameObject() == nullptr) return;
    if (auto* widget = gameObject()->GetComponent<Widget>()) widget->SetColor(Sample(_factor));
}

std::unique_ptr<Engine::Component> TweenColor::Clone() const {
    auto copy = std::make_unique<TweenColor>();
    copy->_from = _from;
    copy->_to = _to;
    copy->_duration = _duration;
    copy->_factor = _factor;
    return copy;
}

}  // namespace Widgets
