/*
 * Grows a line one item at a time: the items' sizes add up along it, and the largest one sets its
 * size across.
 */
#include "framework/ui/toolkit/scroll/QRWScrollItemLine.h"

#include <algorithm>

#include "framework/ui/toolkit/scroll/QRWScrollItem.h"

namespace Framework::QuorWin {

void QRWScrollItemLine::AddItem(QRWScrollItem& item, bool isHorizontal) {
    MaxHeight = std::max(MaxHeight, item.Height());
    MaxWidth = std::max(MaxWidth, item.Width());
    if (isHorizontal) {
        Width = MaxWidth;
        Height += item.Height();
    } else {
        Height = MaxHeight;
        Width += item.Width();
    }
    // Reset leaves FirstItem as it was, so the first item added to an emptied line replaces it.
    if (ItemCount == 0) FirstItem = item.Index;
    ++ItemCount;
    item.Line = Index;
}

}  // namespace Framework::QuorWin
