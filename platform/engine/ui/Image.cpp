#include "platform/engine/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"

namespace Engine::UI {

RectLayout* Image::rectLayout() const { return gameObject() != nullptr ? gameObject()->GetComponent<RectLayout>() : nullptr; }

float Image::width() const {
    const RectLayout* layout = rectLayout();
    return layout != nullptr ? layout->rect().width : 0.0f;
}

}  // namespace Engine::UI
