/*
 * Implements what links a widget to its surroundings: redraw counts spread down the hierarchy, the
 * parent lookup climbs it, and the corners pass through the object's transform. Copying goes
 * through CopyTo, so that derived widgets can reuse it in their own Clone.
 */
#include "platform/widgets/Widget.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"

namespace Widgets {

void Widget::Invalidate(bool includeChildren) {
    ++_invalidations;
    if (!includeChildren || gameObject() == nullptr) return;
    // Walks the objects below without collecting them: layout passes call this for every
    // element.
    struct Walk {
        const Widget* self;
        void operator()(const Engine::GameObject& o) const {
            // The walk starts at the widget's own object, so other widgets on that object are
            // counted too; this one is skipped because it was counted above.
            for (Engine::Component* c : o.GetComponents())
                if (auto* w = dynamic_cast<Widget*>(c); w && w != self) ++w->_invalidations;
            for (const Engine::GameObject* child : o.children()) (*this)(*child);
        }
    };
    Walk{this}(*gameObject());
}

Widget* Widget::parentWidget() const {
    if (gameObject() == nullptr) return nullptr;
    for (const Engine::GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent()) {
        if (auto* widget = o->GetComponent<Widget>()) return widget;
        if (o->GetComponent<Panel>() != nullptr) return nullptr;
    }
    return nullptr;
}

std::array<Engine::Vector3, 4> Widget::worldCorners() const {
    // The pivot's place in the rectangle, 0 to 1 from the left and from the bottom.
    const float px = PivotShareX(_pivot);
    // Flipped because the corners are measured upwards from the bottom edge.
    const float py = 1.0f - PivotShareY(_pivot);
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    // The pivot is the local origin: a width of 100 with px 0.5 runs from -50 to 50.
    const float x0 = -px * w;
    const float y0 = -py * h;
    const Engine::Transform* t = transform();
    return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x0, y0 + h, 0}), t->TransformPoint({x0 + w, y0 + h, 0}),
            t->TransformPoint({x0 + w, y0, 0})};
}

// Leaves out the counters and the draw call, which belong to the original. A new setting has to be
// added here to survive cloning.
void Widget::CopyTo(Widget& other) const {
    other._width = _width;
    other._height = _height;
    other._depth = _depth;
    other._color = _color;
    other._pivot = _pivot;
    other._anchoredH = _anchoredH;
    other._anchoredV = _anchoredV;
    other._material = _material;
}

std::unique_ptr<Engine::Component> Widget::Clone() const {
    auto copy = std::make_unique<Widget>();
    CopyTo(*copy);
    return copy;
}

}  // namespace Widgets
