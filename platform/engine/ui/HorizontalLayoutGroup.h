#pragma once
// A row of rect layouts: the active children of its object that have a rect layout stand
// side by side from the left edge of the object's own rectangle, `spacing` apart, each as
// wide as its rectangle times its local x scale (so a child scaled up pushes the ones after
// it). A child's vertical place is its own. The row is arranged when its layout is rebuilt
// (LayoutRebuilder), not by itself.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Engine::UI {

class HorizontalLayoutGroup final : public Behaviour {
public:
    float spacing = 0;

    // Places the children now; nothing without a rect layout on the object.
    void Arrange();

    std::unique_ptr<Component> Clone() const override;
};

}  // namespace Engine::UI
