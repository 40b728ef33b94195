// Timer, download and click bindings of the element function library.

#include "framework/ui/toolkit/elements/ClickDispatcher.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/utils/UIUtils.h"

namespace Framework::UI {

void UIUtils::SimulateClick(QRWElement* element) {
    if (!element || !element->SceneObject()) return;
    if (QuorWin::Events::ClickDispatcher* dispatcher = element->GetClickDispatcher()) dispatcher->TriggerClick();
}

}  // namespace Framework::UI
