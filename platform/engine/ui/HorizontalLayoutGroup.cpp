/*
 * Lays out child objects in a row by moving a left edge along the parent's rectangle and setting
 * each child's local x from it.
 */
#include "platform/engine/ui/HorizontalLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"

namespace Engine::UI {

void HorizontalLayoutGroup::Arrange() {
    const RectLayout* own = gameObject()->GetComponent<RectLayout>();
    if (own == nullptr) return;
    Transform* row = transform();
    float left = own->rect().x;
    for (int i = 0; i < row->childCount(); ++i) {
        Transform* child = row->GetChild(i);
        const RectLayout* layout = child->gameObject()->GetComponent<RectLayout>();
        // A skipped child takes up neither width nor spacing, so the row closes over it.
        if (layout == nullptr || !child->gameObject()->activeSelf()) continue;
        const float width = layout->rect().width * child->localScale().x;
        Vector3 place = child->localPosition();
        // The position is where the pivot sits, not the left edge: with left 0, width 100 and
        // pivot 0.5 the child goes to 50, and with spacing 10 the next starts at 110.
        place.x = left + width * layout->pivot().x;
        child->SetLocalPosition(place);
        left += width + spacing;
    }
}

std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const {
    auto copy = std::make_unique<HorizontalLayoutGroup>();
    copy->spacing = spacing;
    return copy;
}

}  // namespace Engine::UI
