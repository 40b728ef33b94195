#include "framework/ui/utils/UIUtils.h"

#include "framework/ui/toolkit/elements/QRWContainer.h"

namespace Framework::UI {

void UIUtils::RecalculateDepthRec(QuorWin::QRWElement* elt) {
    if (!elt) return;
    elt->RecalculateDepth();
    if (auto* container = dynamic_cast<QuorWin::QRWContainer*>(elt))
        for (const auto& child : container->Children()) RecalculateDepthRec(child.get());
}

}  // namespace Framework::UI
