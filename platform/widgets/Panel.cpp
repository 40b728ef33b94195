/*
 * Groups a panel's widgets into draw calls. Refresh detaches the previous members, collects the
 * widgets by walking the hierarchy, sorts them by depth and cuts the sorted list wherever the
 * material changes. Widgets and draw calls refer to each other, so both sides are updated
 * together.
 */
#include "platform/widgets/Panel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

namespace {

// The panel's widgets with something to draw, in hierarchy order.
void Collect(const Engine::GameObject& o, const Panel& panel, std::vector<Widget*>& found) {
    if (!o.activeInHierarchy()) return;
    // The panel's own object carries a Panel too; without the first test the walk would stop at
    // its root.
    if (&o != panel.gameObject() && o.GetComponent<Panel>() != nullptr) return;
    for (Engine::Component* c : o.GetComponents())
        if (auto* w = dynamic_cast<Widget*>(c); w != nullptr && !w->material().empty()) found.push_back(w);
    for (const Engine::GameObject* child : o.children()) Collect(*child, panel, found);
}

}  // namespace

void Panel::Refresh() {
    // Last refresh's members leave their batches first, the objects being reused; a member
    // that another panel has batched since keeps that batch.
    for (std::size_t i = 0; i < _drawCallCount; ++i) {
        for (const Engine::Handle<Widget>& member : _drawCalls[i]->_widgets)
            if (Widget* w = member.Get(); w != nullptr && w->drawCall() == _drawCalls[i].get()) w->_drawCall.reset();
        _drawCalls[i]->_widgets.clear();
    }
    // Only the count drops. Going from 5 batches to 3 leaves two empty objects in reserve, which
    // drawCalls() does not show.
    _drawCallCount = 0;

    _batched.clear();
    if (gameObject() != nullptr) Collect(*gameObject(), *this, _batched);
    std::stable_sort(_batched.begin(), _batched.end(),
                     [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });

    const int firstQueue = _renderQueue == RenderQueue::Automatic ? 3000 : _startingRenderQueue;
    DrawCall* current = nullptr;
    for (Widget* w : _batched) {
        // Only neighbours are compared: materials A, B, A in depth order make three draw calls,
        // with queues 3000, 3001 and 3002 when automatic. Merging both A runs would break the
        // depth order.
        if (current == nullptr || current->_material != w->material()) {
            if (_drawCallCount == _drawCalls.size()) _drawCalls.push_back(std::make_shared<DrawCall>());
            current = _drawCalls[_drawCallCount].get();
            current->_material = w->material();
            current->_depthStart = w->depth();
            current->_renderQueue =
                _renderQueue == RenderQueue::Explicit ? _startingRenderQueue
                                                      : firstQueue + static_cast<int>(_drawCallCount);
            ++_drawCallCount;
        }
        current->_depthEnd = w->depth();
        current->_widgets.push_back(Engine::Handle<Widget>(w));
        // The count has already been raised for this batch, so its index is one less.
        w->_drawCall = _drawCalls[_drawCallCount - 1];
    }
}

}  // namespace Widgets
