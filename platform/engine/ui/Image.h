#pragma once
// An image of the rectangle-based UI: a picture drawn over its object's rect layout. Only its
// placement is kept (nothing is drawn): its size is its rect layout's rectangle.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Engine {
class RectLayout;
}

namespace Engine::UI {

class Image final : public Behaviour {
public:
    // The rect layout of the image's object; nullptr without one.
    RectLayout* rectLayout() const;
    // The width of that layout's rectangle; 0 without one.
    float width() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(); }
};

}  // namespace Engine::UI
