#pragma once
// Sizes its object's rect layout to the text on the same object: SetLayoutVertical sets the
// height (sizeDelta.y) to the text's line count (lines split at "\n") times its font size.
// Nothing happens without a rect layout or a text on the object.

#include <memory>

#include "platform/engine/Component.h"

namespace Engine::UI {

class ContentSizeFitter final : public Component {
public:
    void SetLayoutVertical();

    std::unique_ptr<Component> Clone() const override;
};

}  // namespace Engine::UI
