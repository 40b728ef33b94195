/*
 * Converts between stored anchor values and the Transform's local position. Neither the rectangle
 * nor the anchored position is cached: each read works them out again, walking up the parent
 * layouts. The setters of pivot, anchors and size therefore go through Keeping, which notes the
 * anchored positions, makes the change and writes them back; the offset setters build on
 * SetSizeDelta.
 */
#include "platform/engine/RectLayout.h"

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

// The rect layouts below `object` that hang on a chain of rect layouts, parents first.
void CollectBelow(const GameObject* object, std::vector<std::pair<RectLayout*, Vector2>>& kept) {
    for (GameObject* child : object->children()) {
        auto* layout = child->GetComponent<RectLayout>();
        // A child without a layout ends the branch: a layout under it has no parent layout, so its
        // reference rectangle is the empty one whatever changes above.
        if (!layout) continue;
        kept.emplace_back(layout, layout->anchoredPosition());
        CollectBelow(child, kept);
    }
}

}  // namespace

template <class Change>
void RectLayout::Keeping(Change change) {
    if (gameObject()->children().empty()) {
        const Vector2 own = anchoredPosition();
        change();
        SetAnchoredPosition(own);
        return;
    }
    // The layout's own list, cleared and refilled: changing a layout again allocates nothing
    // once its list has held the layouts below it (nothing here calls Keeping again).
    std::vector<std::pair<RectLayout*, Vector2>>& kept = _kept;
    kept.clear();
    // The positions are read before the change because they are computed from the very fields it
    // alters.
    kept.emplace_back(this, anchoredPosition());
    CollectBelow(gameObject(), kept);
    change();
    for (const auto& [layout, position] : kept) layout->SetAnchoredPosition(position);
}

void RectLayout::SetPivot(const Vector2& value) {
    Keeping([&] { _pivot = value; });
}

void RectLayout::SetAnchorMin(const Vector2& value) {
    Keeping([&] { _anchorMin = value; });
}

void RectLayout::SetAnchorMax(const Vector2& value) {
    Keeping([&] { _anchorMax = value; });
}

void RectLayout::SetSizeDelta(const Vector2& value) {
    Keeping([&] { _sizeDelta = value; });
}

Vector2 RectLayout::anchoredPosition() const { return Vector2(transform()->localPosition()) - AnchorReference(); }

void RectLayout::SetAnchoredPosition(const Vector2& value) {
    const Vector2 local = AnchorReference() + value;
    Transform* t = transform();
    t->SetLocalPosition({local.x, local.y, t->localPosition().z});
}

Vector2 RectLayout::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

void RectLayout::SetOffsetMin(const Vector2& value) {
    // With pivot 0.5, size 100 and anchored position 0, offsetMin is -50. Setting -30 gives shift
    // 20, position 10 and size 80, so the corners land at -30 and the unchanged 50.
    const Vector2 shift = value - offsetMin();
    const Vector2 position = anchoredPosition() + Vector2::Scale(shift, Vector2::one() - _pivot);
    SetSizeDelta(_sizeDelta - shift);
    SetAnchoredPosition(position);
}

Vector2 RectLayout::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectLayout::SetOffsetMax(const Vector2& value) {
    const Vector2 shift = value - offsetMax();
    const Vector2 position = anchoredPosition() + Vector2::Scale(shift, _pivot);
    SetSizeDelta(_sizeDelta + shift);
    SetAnchoredPosition(position);
}

Rect RectLayout::rect() const {
    const Rect parent = ParentRect();
    // A parent 200 wide with anchors 0 to 1 and a size delta of -20 gives a width of 180. Without
    // a parent layout the size is the size delta alone.
    const Vector2 size = Vector2::Scale(Vector2(parent.width, parent.height), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

RectLayout* RectLayout::parentLayout() const {
    const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    return parent ? parent->GetComponent<RectLayout>() : nullptr;
}

Rect RectLayout::ParentRect() const {
    const RectLayout* parent = parentLayout();
    return parent ? parent->rect() : Rect();
}

Vector2 RectLayout::AnchorReference() const {
    const Rect parent = ParentRect();
    return Vector2(parent.x, parent.y) +
           Vector2::Scale(Vector2(parent.width, parent.height), _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot));
}

std::unique_ptr<Component> RectLayout::Clone() const {
    // The kept list is not copied, as its pointers name layouts around the source.
    auto copy = std::make_unique<RectLayout>();
    copy->_pivot = _pivot;
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_sizeDelta = _sizeDelta;
    return copy;
}

}  // namespace Engine
