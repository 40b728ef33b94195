/*
 * Sizes the object's own widget from its container's widget, which is read afresh on each Apply.
 * The style picks the sides that follow. The run-once switch comes after the early returns, so an
 * update that finds no container or widget yet leaves the component enabled to try again.
 */
#include "platform/widgets/StretchComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Widget.h"

namespace Widgets {

void StretchComponent::Apply() {
    Engine::GameObject* target = _container.Get();
    if (_style == StretchStyle::None || target == nullptr || gameObject() == nullptr) return;
    Widget* own = gameObject()->GetComponent<Widget>();
    const Widget* other = target->GetComponent<Widget>();
    if (own == nullptr || other == nullptr) return;
    const float w = static_cast<float>(other->width()) + _borderPadding.x * 2;
    const float h = static_cast<float>(other->height()) + _borderPadding.y * 2;
    const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    switch (_style) {
        case StretchStyle::Horizontal: own->SetWidth(whole(w)); break;
        case StretchStyle::Vertical: own->SetHeight(whole(h)); break;
        case StretchStyle::Both:
            own->SetWidth(whole(w));
            own->SetHeight(whole(h));
            break;
        case StretchStyle::BasedOnHeight:
            own->SetWidth(whole(h));
            own->SetHeight(whole(h));
            break;
        case StretchStyle::FillKeepingRatio:
        case StretchStyle::FitInternalKeepingRatio: {
            const float ow = static_cast<float>(own->width());
            const float oh = static_cast<float>(own->height());
            // Both sides are divisors below, and a widget without area has no proportions to keep.
            if (ow <= 0 || oh <= 0) break;
            // For a padded container of 200 × 100 and a widget of 50 × 50 the factors are 4 and 2:
            // the larger gives 200 × 200, which covers it, the smaller 100 × 100, which fits
            // inside.
            const float k = _style == StretchStyle::FillKeepingRatio ? std::max(w / ow, h / oh) : std::min(w / ow, h / oh);
            own->SetWidth(whole(ow * k));
            own->SetHeight(whole(oh * k));
            break;
        }
        case StretchStyle::None: break;
    }
    if (_runOnlyOnce) SetEnabled(false);
}

std::unique_ptr<Engine::Component> StretchComponent::Clone() const {
    auto copy = std::make_unique<StretchComponent>();
    copy->_style = _style;
    // The copy follows the same container object as the source until SetContainer names another.
    copy->_container = _container;
    copy->_borderPadding = _borderPadding;
    copy->_runOnlyOnce = _runOnlyOnce;
    copy->_owner = _owner;
    return copy;
}

}  // namespace Widgets
