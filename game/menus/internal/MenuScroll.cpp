/*
 * Turns an item's index into a scroll value and moves a bar together with its view, so that both
 * show the same place in a row.
 */
#include "game/menus/internal/MenuScroll.h"

#include "platform/engine/Input.h"
#include "platform/widgets/ScrollView.h"

namespace Game::MenuScroll {

// With n = 5, item 2 lies at 2 / 4 = 0.5 and item 4 at 1.
float ItemPosition(int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; }

void SetBarValue(Widgets::ScrollBar& bar, const std::weak_ptr<Framework::QuorWin::QRWScrollArea>& area, float value,
                 bool keepVertical) {
    bar.SetValue(value);
    const std::shared_ptr<Framework::QuorWin::QRWScrollArea> held = area.lock();
    Widgets::ScrollView* view = held && !held->IsDestroyed() ? held->ScrollView() : nullptr;
    // The value is read back from the bar, so the view follows what the bar holds after the set.
    if (view) view->SetDragAmount(bar.value(), keepVertical ? view->dragAmount().y : 0.0f, false);
}

bool PointerHeld() { return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0); }

void BindWithChildren(Framework::QuorWin::QRWElement& element, const Framework::Any& data) {
    element.BindData(data);
    // The count is read after the element's own binding, so children which that binding adds are
    // bound too.
    for (int i = 0; i < element.ChildrenCount(); ++i)
        if (std::shared_ptr<Framework::QuorWin::QRWElement> child = element.FindChild(i)) child->BindData(data);
}

}  // namespace Game::MenuScroll
