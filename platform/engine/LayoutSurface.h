#pragma once
// The root of a rectangle-based UI: the component that marks the top of a hierarchy of rect
// layouts (RectLayout.h), on which they are drawn.

#include <memory>

#include "platform/engine/Component.h"

namespace Engine {

class LayoutSurface final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutSurface>(); }
};

}  // namespace Engine
