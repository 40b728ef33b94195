/*
 * Walks the widget hierarchy to find a widget with a panel or a draw call. Two searches climb the
 * parent chain from the widget itself; the third spreads outwards through siblings, their
 * descendants and the parents' other children, keeping its queue and visited list local to the
 * call.
 */
#include "framework/ui/toolkit/widgets/WidgetExtension.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"

namespace Framework::QuorWin {

Widgets::Widget* WidgetExtension::FindParentPanel(Widgets::Widget* widget) {
    for (Widgets::Widget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->gameObject()->GetComponent<Widgets::Panel>() != nullptr) return w;
    return nullptr;
}

Widgets::Widget* WidgetExtension::FindParentDrawCall(Widgets::Widget* widget) {
    for (Widgets::Widget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->drawCall() != nullptr) return w;
    return nullptr;
}

Widgets::Widget* WidgetExtension::FindNeighborsDrawCall(Widgets::Widget* widget) {
    if (widget == nullptr) return nullptr;
    Widgets::Widget* parent = widget->parentWidget();
    if (parent == nullptr) return nullptr;
    std::deque<Widgets::Widget*> queue{parent};
    // Starting with the widget itself in the list keeps it from being answered or queued.
    std::vector<const Widgets::Widget*> visited{widget};
    const auto seen = [&visited](const Widgets::Widget* w) {
        return std::find(visited.begin(), visited.end(), w) != visited.end();
    };
    while (!queue.empty()) {
        Widgets::Widget* current = queue.front();
        queue.pop_front();
        if (current == nullptr) continue;
        visited.push_back(current);
        for (const Engine::GameObject* child : current->gameObject()->children()) {
            Widgets::Widget* w = child->GetComponent<Widgets::Widget>();
            // An object without widget is skipped, and the search does not go below it from here.
            if (w == nullptr || seen(w)) continue;
            if (w->drawCall() != nullptr) return w;
            queue.push_back(w);
        }
        Widgets::Widget* up = current->parentWidget();
        // The parent is queued to reach its other children; its own draw call is not looked at.
        if (up != nullptr && !seen(up)) queue.push_back(up);
    }
    return nullptr;
}

}  // namespace Framework::QuorWin
