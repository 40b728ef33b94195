#pragma once
// The root of a rectangle-based UI: the component that marks the top of a hierarchy of rect
// layouts (RectLayout.h), on which they are drawn. Switching it off (SetEnabled(false))
// stops the drawing of everything below it; the objects stay active. Whether it draws is
// readable back with isActiveAndEnabled. The surfaces of the scene on objects active in the
// hierarchy come in creation order from FindActive; each object's parent() tells a top-level
// one and SetActive hides a whole surface with its object.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FindObjects.h"

namespace Engine {

class LayoutSurface final : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutSurface>(); }

    // Every surface on an object active in the hierarchy (switched on or off), in creation order.
    static std::vector<LayoutSurface*> FindActive() { return FindObjectsOfType<LayoutSurface>(); }
};

}  // namespace Engine
