#pragma once
// The root of a rectangle-based UI: the component that marks the top of a hierarchy of rect
// layouts (RectLayout.h), on which they are drawn. Switching it off (SetEnabled(false))
// stops the drawing of everything below it; the objects stay active. Whether it draws is
// readable back with isActiveAndEnabled.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Engine {

class LayoutSurface final : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutSurface>(); }
};

}  // namespace Engine
