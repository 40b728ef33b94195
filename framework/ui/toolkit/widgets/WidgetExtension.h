#pragma once
// Searches over the widget kit's hierarchy of widgets: the nearest panel above a widget, the
// nearest draw call above it, and the nearest draw call around it.
//
// The upward searches follow the chain of parent widgets (Widget::parentWidget), starting
// with the widget itself. Draw-call membership is that of the panels' last refresh.

#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

class WidgetExtension {
public:
    // The first widget of the chain whose scene object also carries a panel; nullptr when
    // the chain ends first (or for nullptr).
    static Widgets::Widget* FindParentPanel(Widgets::Widget* widget);
    // The first widget of the chain that belongs to a draw call; nullptr when the chain ends
    // first (or for nullptr).
    static Widgets::Widget* FindParentDrawCall(Widgets::Widget* widget);
    // A nearby widget that belongs to a draw call, found breadth first from the widget's
    // parent widget: each widget taken from the queue has the widgets on its child objects
    // (in child order) checked, the first in a draw call answering and the others queued,
    // then its own parent widget queued; a widget already taken is not queued again and the
    // widget itself is never an answer. Nothing for a widget without parent widget, or when
    // the queue runs out.
    static Widgets::Widget* FindNeighborsDrawCall(Widgets::Widget* widget);
};

}  // namespace Framework::QuorWin
