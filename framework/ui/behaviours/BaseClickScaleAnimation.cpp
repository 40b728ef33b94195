/*
 * Copies a press-scaling component through its settings base, so a field added to
 * ClickScaleSettings is cloned without a change here.
 */
#include "framework/ui/behaviours/BaseClickScaleAnimation.h"

namespace Framework::UI {

std::unique_ptr<Engine::Component> BaseClickScaleAnimation::Clone() const {
    auto copy = std::make_unique<BaseClickScaleAnimation>();
    static_cast<ClickScaleSettings&>(*copy) = *this;
    return copy;
}

}  // namespace Framework::UI
