/*
 * Walks the hierarchy under a rect layout and arranges the rows it finds.
 */
#include "platform/engine/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"

namespace Engine::UI {
namespace {

void RebuildBelow(Transform& node) {
    // Children come before this node's own Arrange. Nodes without a group, and inactive ones, are
    // still descended through.
    for (int i = 0; i < node.childCount(); ++i) RebuildBelow(*node.GetChild(i));
    if (auto* group = node.gameObject()->GetComponent<HorizontalLayoutGroup>()) group->Arrange();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectLayout& root) { RebuildBelow(*root.transform()); }

}  // namespace Engine::UI
