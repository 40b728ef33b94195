#pragma once
// The rectangle placement of a scene object in a rectangle-based UI: a component beside the
// object's Transform, which still holds the position, rotation and scale. In the layout
// space of the parent (the rectangle of the parent object's RectLayout; an empty rectangle
// at the origin without one):
//   - the minimum and maximum anchors are normalised points of the parent's rectangle (0 to
//     1 from its lower-left corner); equal anchors pin the object to one point, different
//     ones stretch it with the parent;
//   - the pivot is a normalised point of the object's own rectangle, the point its local
//     position stands for;
//   - the size is the anchors' span of the parent's size plus the size delta;
//   - the anchored position is the pivot's offset from the anchors' reference point (the
//     anchors' span interpolated at the pivot); it is read from and written to the local
//     position's x and y (z is the Transform's alone);
//   - the minimum and maximum offsets are the lower-left and upper-right corners' offsets
//     from the minimum and maximum anchor points (offsetMin = anchoredPosition − sizeDelta ×
//     pivot, offsetMax = anchoredPosition + sizeDelta × (1 − pivot)).
// The rectangle is in the object's own local space: its lower-left corner at −pivot × size.
//
// Changing the pivot, an anchor or the size delta keeps the object's anchored position, and
// the anchored positions of the rect layouts below it (a child follows its parent's
// resizing as its anchors say). Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class RectLayout final : public Component {
public:
    const Vector2& pivot() const { return _pivot; }
    void SetPivot(const Vector2& value);
    const Vector2& anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector2 offsetMin() const;
    // Moves the lower-left corner; the upper-right one stays.
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    // Moves the upper-right corner; the lower-left one stays.
    void SetOffsetMax(const Vector2& value);

    // In the object's local space.
    Rect rect() const;
    // The rect layout of the parent object, or nullptr.
    RectLayout* parentLayout() const;

    std::unique_ptr<Component> Clone() const override;

private:
    // The parent's rectangle, empty at the origin without a parent rect layout.
    Rect ParentRect() const;
    // The anchors' reference point in the parent's space.
    Vector2 AnchorReference() const;
    // Runs the change while the anchored positions of this object and of the rect layouts
    // below it stay.
    template <class Change>
    void Keeping(Change change);

    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    // Keeping's list of the layouts whose anchored positions stay, kept between calls.
    std::vector<std::pair<RectLayout*, Vector2>> _kept;
};

}  // namespace Engine
