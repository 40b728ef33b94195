/*
 * Keeps an image's display settings within range, copies them to clones and reads its size from
 * the rect layout on its object.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"

namespace Engine::UI {

// Looked up on each call rather than stored; the null check covers an image that has no object.
RectLayout* Image::rectLayout() const { return gameObject() != nullptr ? gameObject()->GetComponent<RectLayout>() : nullptr; }

float Image::width() const {
    const RectLayout* layout = rectLayout();
    return layout != nullptr ? layout->rect().width : 0.0f;
}

void Image::SetFillAmount(float value) { _fillAmount = std::clamp(value, 0.0f, 1.0f); }

std::unique_ptr<Component> Image::Clone() const {
    auto copy = std::make_unique<Image>();
    copy->_sprite = _sprite;
    copy->_color = _color;
    copy->_fillAmount = _fillAmount;
    copy->_raycastTarget = _raycastTarget;
    return copy;
}

}  // namespace Engine::UI
