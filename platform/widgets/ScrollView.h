#pragma once
// The kit's scroll view: the component that moves a panel's content when it is dragged.
// Here it is only something a drag-scroll component can point at; its movement comes with
// the scroll areas.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/widgets/KitSettings.h"

namespace Widgets {

class ScrollView final : public Engine::Component {
public:
    ScrollMovement movement() const { return _movement; }
    void SetMovement(ScrollMovement value) { _movement = value; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<ScrollView>();
        copy->_movement = _movement;
        return copy;
    }

private:
    ScrollMovement _movement = ScrollMovement::Horizontal;
};

}  // namespace Widgets
