#pragma once
// What the menus' scrolled rows share (the characters carousel and the trophy road): the
// scroll value of each of n evenly spread items, the bar's value with the area's view moved
// to it (the toolkit's bar does not move the view by itself), the pointer held down, and
// the binding of an item's data as a window's: the item and its direct children.

#include <memory>

#include "core/util/Any.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "platform/widgets/ScrollBar.h"

namespace Game::MenuScroll {

// Item i of n at i / (n - 1); a single item (nowhere to scroll) at 0.
float ItemPosition(int i, int n);

// Sets the bar's value and scrolls the area's view horizontally to it; the view's vertical
// drag is kept, or set to 0 without `keepVertical`. A gone or destroyed area is left alone.
void SetBarValue(Widgets::ScrollBar& bar, const std::weak_ptr<Framework::QuorWin::QRWScrollArea>& area, float value,
                 bool keepVertical);

// The touch or the left mouse button is down.
bool PointerHeld();

// The data bound to the element and to each of its direct children.
void BindWithChildren(Framework::QuorWin::QRWElement& element, const Framework::Any& data);

}  // namespace Game::MenuScroll
