/*
 * Keeps the scroll position within 0 to 1 on each set, and carries it over to a clone.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine::UI {

void ScrollRect::SetVerticalNormalizedPosition(float value) { _vertical = std::clamp(value, 0.0f, 1.0f); }

std::unique_ptr<Component> ScrollRect::Clone() const {
    auto copy = std::make_unique<ScrollRect>();
    copy->_vertical = _vertical;
    return copy;
}

}  // namespace Engine::UI
