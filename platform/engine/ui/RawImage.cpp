/*
 * Copies a raw image's texture reference and colour into its clone.
 */
#include "platform/engine/ui/RawImage.h"

namespace Engine::UI {

std::unique_ptr<Component> RawImage::Clone() const {
    auto copy = std::make_unique<RawImage>();
    copy->_texture = _texture;
    copy->_color = _color;
    return copy;
}

}  // namespace Engine::UI
