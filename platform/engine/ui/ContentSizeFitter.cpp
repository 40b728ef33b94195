/*
 * Derives a rect layout's height from the line breaks in the text beside it, leaving its width
 * alone.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/ui/Text.h"

namespace Engine::UI {

void ContentSizeFitter::SetLayoutVertical() {
    RectLayout* rect = gameObject()->GetComponent<RectLayout>();
    const Text* text = gameObject()->GetComponent<Text>();
    if (rect == nullptr || text == nullptr) return;
    // Wrapped lines are not counted. An empty text is one line and "a\nb\n" is three, so font size
    // 20 gives heights 20 and 60.
    const auto lines = 1 + std::count(text->text().begin(), text->text().end(), '\n');
    Vector2 size = rect->sizeDelta();
    size.y = static_cast<float>(lines * text->fontSize());
    rect->SetSizeDelta(size);
}

std::unique_ptr<Component> ContentSizeFitter::Clone() const { return std::make_unique<ContentSizeFitter>(); }

}  // namespace Engine::UI
