// Content arrangement and list binding: elements appended beside the content, children
// stacked along an axis, elements anchored into their parent or beside a sibling, containers
// fitted to their children, and lists of elements built from data in containers and scroll
// areas. Everything works on the layout values; the layout pass does the rest.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/util/Rect.h"
#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/AnchorBitfield.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/utils/UIUtils.h"

namespace Framework::UI {

using QuorWin::AnchorBitfield;
using QuorWin::QRWAnchorPoint;
using QuorWin::QRWContainer;
using QuorWin::QRWElement;

namespace {

bool Left(QRWAnchorPoint p) { return QuorWin::IsAnchoredLeft(p); }
bool Right(QRWAnchorPoint p) { return QuorWin::IsAnchoredRight(p); }
bool Top(QRWAnchorPoint p) { return QuorWin::IsAnchoredTop(p); }
bool Bottom(QRWAnchorPoint p) { return QuorWin::IsAnchoredBottom(p); }

// True as soon as one of the two flags is set in the mask, so a caller can ask about a whole axis,
// Left or Right, in one test.
bool HasAny(AnchorBitfield anchor, AnchorBitfield a, AnchorBitfield b) { return (anchor & (a | b)) != AnchorBitfield::None; }

// The coordinate of a box of size `size` beside [low, high] on the named side at a gap.
float Beside(bool before, bool after, float low, float high, float size, float gap, float otherwise) {
    // The result is a centre, hence the half size on top of the gap. For a range of -50 to 50, a
    // size of 20 and a gap of 5, the centre lands at -65 before or 65 after. A negative gap makes
    // the box overlap the range, and `before` wins if both flags are set.
    if (before) return low - size / 2 - gap;
    if (after) return high + size / 2 + gap;
    return otherwise;
}

}  // namespace

// The other append overloads end up here. The new element goes outside the box around the existing
// children, on the side named by the anchor. It returns null, with nothing created, when the
// target is null or not a container, and null again when the template yields no element.
UIUtils::ElementPtr UIUtils::AppendNewElement(QRWElement* containerElt, const std::string& uiTemplateType, int indexId,
                                              QRWAnchorPoint anchor, const Any& data, bool bindData, float offset) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container) return nullptr;
    Geometry::Rect bound;
    // Measured before the new element is created, so that the element is not part of the box it is
    // placed beside.
    container->GetLocalChildrenBounding(bound, true);
    // Children without any width give no side to stand beside, so the container's own frame,
    // centred on 0, is taken in as well. With a container 200 wide and a box collapsed at 0, the
    // range becomes -100 to 100. The height is handled separately, since one axis can be flat
    // while the other is not.
    if (bound.width() == 0) {
        const float w = container->LocalWidth();
        const float xMin = std::min(-w / 2, bound.xMin()), xMax = std::max(w / 2, bound.xMax());
        bound.SetXMin(xMin), bound.SetXMax(xMax);
    }
    if (bound.height() == 0) {
        const float h = container->LocalHeight();
        const float yMin = std::min(-h / 2, bound.yMin()), yMax = std::max(h / 2, bound.yMax());
        bound.SetYMin(yMin), bound.SetYMax(yMax);
    }
    ElementPtr element = CreateElement(uiTemplateType, container);
    if (!element) return nullptr;
    // The index is added to the id the template gave, so "row" with index 3 becomes "row3". An
    // element without an id ends up with the bare number.
    element->SetId(element->Id().value_or("") + std::to_string(indexId));
    // Data is bound before the element is measured, because bound content can change its size and
    // the position depends on that size.
    if (bindData) element->BindData(data);
    const Geometry::Rect r = element->GetLocalBounding(1, 1, true);
    // An axis the anchor does not name is skipped altogether, so the element keeps the coordinate
    // it was created with there. A corner anchor moves it on both axes, with the same offset as
    // the gap on each.
    if (Left(anchor) || Right(anchor))
        SetX(element.get(), Beside(Left(anchor), Right(anchor), bound.xMin(), bound.xMax(), r.width(), offset, 0));
    if (Top(anchor) || Bottom(anchor))
        SetY(element.get(), Beside(Bottom(anchor), Top(anchor), bound.yMin(), bound.yMax(), r.height(), offset, 0));
    return element;
}

UIUtils::ElementPtr UIUtils::AppendNewElement(QRWElement* containerElt, const std::string& uiTemplateType, int indexId,
                                              QRWAnchorPoint anchor) {
    // The empty data is only a filler here: with bindData false it never reaches the element.
    return AppendNewElement(containerElt, uiTemplateType, indexId, anchor, Any(), false, 0);
}

UIUtils::ElementPtr UIUtils::AppendNewElement(QRWElement* containerElt, const std::string& uiTemplateType, int indexId,
                                              QRWAnchorPoint anchor, const Any& data) {
    // Passing data means binding it, even when the value is an empty Any.
    return AppendNewElement(containerElt, uiTemplateType, indexId, anchor, data, true, 0);
}

UIUtils::ElementPtr UIUtils::AppendNewElementWithOffset(QRWElement* containerElt, const std::string& uiTemplateType,
                                                        int indexId, QRWAnchorPoint anchor, float offset) {
    return AppendNewElement(containerElt, uiTemplateType, indexId, anchor, Any(), false, offset);
}

UIUtils::ElementPtr UIUtils::AppendNewElementWithOffset(QRWElement* containerElt, const std::string& uiTemplateType,
                                                        int indexId, QRWAnchorPoint anchor, const Any& data,
                                                        float offset) {
    return AppendNewElement(containerElt, uiTemplateType, indexId, anchor, data, true, offset);
}

// The point is relative to the container's centre, with y growing upwards. A 200 by 100 container
// gives {-100, 50} for its top left corner. A null container gives the same {0, 0} as the centre
// point.
Engine::Vector2 UIUtils::GetAnchorPoint(QRWContainer* container, QRWAnchorPoint point) {
    if (!container) return {0, 0};
    const float hw = container->LocalWidth() / 2, hh = container->LocalHeight() / 2;
    const float x = Left(point) ? -hw : Right(point) ? hw : 0;
    const float y = Top(point) ? hh : Bottom(point) ? -hh : 0;
    return {x, y};
}

// Children are stacked in child order from the anchor point, downwards for direction -1 and
// upwards for 1. The direction is also a factor on every step, so other values stretch the stack
// and 0 collapses it. The stack starts at the anchor point and is not centred on it, even for a
// centre anchor.
void UIUtils::OrganizeContentVertically(QRWElement* containerElt, int direction, float space, QRWAnchorPoint anchor,
                                        bool ignoreX) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container) return;
    const Engine::Vector2 a = GetAnchorPoint(container, anchor);
    // Shifts each child by half its width so that its edge, not its centre, lies on the
    // container's edge: leftwards for a right anchor, rightwards for a left one. With no
    // horizontal anchor the children are centred on the anchor point.
    const float c = ignoreX ? 0 : Right(anchor) ? -0.5f : Left(anchor) ? 0.5f : 0;
    const float dir = static_cast<float>(direction);
    float cursor = 0;
    for (const ElementPtr& child : container->Children()) {
        if (!ignoreX) SetX(child.get(), a.x + c * child->LocalWidth());
        // The cursor is the near edge of the next child, measured from the anchor point, and half
        // a height leads from there to the centre. For unscaled children 20 and 30 high, a space
        // of 5, direction -1 and an anchor point at y 50, the centres come out at 40 and 10.
        SetY(child.get(), cursor + a.y + child->LocalHeight() * 0.5f * dir);
        cursor += (child->Height + space) * dir;
    }
    // Only a container that has already had an update is updated at once. Otherwise the new
    // positions are just stored.
    if (container->HasBeenUpdatedOnce()) container->Update();
}

// The same stacking along x: direction 1 runs rightwards and -1 leftwards from the anchor point.
// The anchor's vertical part aligns the children's top or bottom edges, unless ignoreY leaves
// their y as it was.
void UIUtils::OrganizeContentHorizontally(QRWElement* containerElt, int direction, float space, QRWAnchorPoint anchor,
                                          bool ignoreY) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container) return;
    const Engine::Vector2 a = GetAnchorPoint(container, anchor);
    const float c = ignoreY ? 0 : Top(anchor) ? -0.5f : Bottom(anchor) ? 0.5f : 0;
    const float dir = static_cast<float>(direction);
    float cursor = 0;
    for (const ElementPtr& child : container->Children()) {
        SetX(child.get(), cursor + a.x + child->Width * 0.5f * dir);
        if (!ignoreY) SetY(child.get(), a.y + c * child->LocalHeight());
        cursor += (child->Width + space) * dir;
    }
    if (container->HasBeenUpdatedOnce()) container->Update();
}

// Places the element inside its parent, against the anchored edges. An element without a parent is
// left where it is.
void UIUtils::AnchorIntoParent(QRWElement* elt, QRWAnchorPoint anchor, const Engine::Vector2& offset) {
    QRWContainer* parent = elt ? elt->Parent() : nullptr;
    if (!parent) return;
    const Geometry::Rect r = elt->GetLocalBounding(parent->RealXScale(), parent->RealYScale(), true);
    const Geometry::Rect p = parent->GetBounding(0, 0, 1, 1);
    // A positive offset pushes inwards from the anchored edge, so its sign flips between left and
    // right; on an unanchored axis it is a plain shift from the centre. With a parent 200 wide, an
    // element 40 wide and an offset of 10, left gives -70 and right gives 70. Only the sizes
    // enter, so the parent's box is taken as centred on its origin.
    const float x = Left(anchor)    ? r.width() / 2 - p.width() / 2 + offset.x
                    : Right(anchor) ? p.width() / 2 - r.width() / 2 - offset.x
                                    : offset.x;
    const float y = Top(anchor)      ? p.height() / 2 - r.height() / 2 - offset.y
                    : Bottom(anchor) ? r.height() / 2 - p.height() / 2 + offset.y
                                     : offset.y;
    SetPos(elt, Engine::Vector2{x, y});
}

// The anchor names the side of the sibling on which the element is put, outside it. The sibling's
// box is read now, so it must already be in its final place; moving it later does not carry the
// element along.
void UIUtils::AnchorToSibling(QRWElement* elt, QRWElement* sibling, QRWAnchorPoint anchor,
                              const Engine::Vector2& offset) {
    if (!elt || !sibling) return;
    QRWContainer* parent = elt->Parent();
    // Both boxes are compared in the coordinates of one parent, so different parents would make
    // the result meaningless. The mismatch is logged and nothing is moved.
    if (!parent || parent != sibling->Parent()) {
        Log::Error("Elements are not siblings:\n{0}\n{1}", elt->ToString(), sibling->ToString());
        return;
    }
    const float sx = parent->RealXScale(), sy = parent->RealYScale();
    const Geometry::Rect re = elt->GetLocalBounding(sx, sy, true);
    const Geometry::Rect rs = sibling->GetLocalBounding(sx, sy, true);
    // On an anchored axis the offset is the gap to the sibling. On the other axis it becomes the
    // coordinate itself, counted from the parent's origin and not from the sibling's centre.
    const float x = Beside(Left(anchor), Right(anchor), rs.xMin(), rs.xMax(), re.width(), offset.x, offset.x);
    const float y = Beside(Bottom(anchor), Top(anchor), rs.yMin(), rs.yMax(), re.height(), offset.y, offset.y);
    SetPos(elt, Engine::Vector2{x, y});
}

// Makes the container as large as the box around its children, then shifts the children so that
// this box is centred on the container. The container's own position does not change.
void UIUtils::FitContentSize(QRWElement* containerElt) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container) return;
    const float rx = container->RealX(), ry = container->RealY();
    Geometry::Rect bound;
    // Passing the negated position takes the container's own place out of the result, leaving a
    // box relative to the container.
    container->GetChildrenBounding(bound, -rx, -ry, 1, 1);
    container->Width = bound.width();
    container->Height = bound.height();
    // The bounding is already taken around the container's own position.
    const float cx = bound.xMin() + bound.width() / 2, cy = bound.yMin() + bound.height() / 2;
    // Children spanning -10 to 50 give a width of 60 and a centre of 20; after the shift they span
    // -30 to 30 and fill the new frame exactly. All move by the same amount, so their spacing is
    // kept.
    for (const ElementPtr& child : container->Children()) {
        child->X -= cx;
        child->Y -= cy;
    }
}

void UIUtils::FitChildContentSize(QRWElement* containerElt, QRWElement* child) {
    auto* container = dynamic_cast<QRWContainer*>(containerElt);
    if (!container || !child) return;
    if (container->IndexOf(child) < 0) {
        Log::Error("FitChildContentSize - No direct child relation:\nParent: {0}\nChild: {1}", container->ToString(),
                   child->ToString());
        return;
    }
    // The old size has to be saved first, because the fit overwrites it and the container is
    // adjusted by the difference.
    const float width = child->Width, height = child->Height;
    FitContentSize(child);
    // The container changes by as much as the child did, which keeps the room around it. If the
    // child goes from 200 to 260 in a container of 300, the container becomes 360; a shrinking
    // child shrinks it too. On an axis where the child has no edge anchor, the container keeps its
    // size.
    if (HasAny(child->Anchor, AnchorBitfield::Left, AnchorBitfield::Right)) container->Width += child->Width - width;
    if (HasAny(child->Anchor, AnchorBitfield::Top, AnchorBitfield::Bottom)) container->Height += child->Height - height;
}

void UIUtils::BindChildrenList(QRWElement* container, std::span<const Any> data, const std::string& uiTemplateType,
                               ::Widgets::ScrollMovement direction, QRWAnchorPoint anchor, bool clearInitialContent,
                               float offset) {
    if (!container) return;
    if (clearInitialContent) ClearContainer(container);
    // Any direction other than Horizontal is laid out as a column.
    const bool vertical = direction != ::Widgets::ScrollMovement::Horizontal;
    // The chain runs away from the anchored edge: a top anchor grows downwards and a right anchor
    // grows leftwards. Any other anchor, the centre included, grows upwards or rightwards.
    const QRWAnchorPoint chain = vertical ? (Top(anchor) ? QRWAnchorPoint::Bottom : QRWAnchorPoint::Top)
                                          : (Right(anchor) ? QRWAnchorPoint::Left : QRWAnchorPoint::Right);
    ElementPtr previous;
    for (std::size_t i = 0; i < data.size(); ++i) {
        ElementPtr element =
            AppendNewElementWithOffset(container, uiTemplateType, static_cast<int>(i), chain, data[i], offset);
        // Stops the list at the first element that cannot be created. Those already built stay in
        // place. A target that is not a container also ends here, on the first item.
        if (!element) return;
        if (!previous) {
            // Appended outside the content, the element would widen the parent's bounding it
            // is anchored into: it is anchored from the parent's centre.
            SetPos(element.get(), Engine::Vector2{0, 0});
            AnchorIntoParent(element.get(), anchor, {0, 0});
        } else {
            // Replaces the position given on appending: the element follows the previous one along
            // the chain, with the offset as the gap between them.
            AnchorToSibling(element.get(), previous.get(), chain, {offset, offset});
        }
        previous = std::move(element);
    }
}

// Items are laid out in a row or column according to the area's own orientation, and only that
// axis is written. The area is then scrolled to the end where the list starts.
void UIUtils::BindScrollArea(QRWElement* scrollAreaElt, std::span<const Any> data, const std::string& uiTemplateType,
                             bool clearInitialContent, bool reverseDirection, float offset) {
    auto* area = dynamic_cast<QuorWin::QRWScrollArea*>(scrollAreaElt);
    if (!area) return;
    const bool horizontal = area->IsHorizontal();
    float cursor = 0;
    if (clearInitialContent) {
        area->DestroyChildren();
    } else {
        // Kept content is continued from its outer edge on the side towards which the new items
        // grow. The ids of the new items still count from 0.
        Geometry::Rect bound;
        area->GetChildrenBounding(bound, 0, 0, 1, 1);
        if (horizontal) {
            cursor = reverseDirection ? bound.xMin() : bound.xMax();
        } else {
            cursor = reverseDirection ? bound.yMax() : bound.yMin();
        }
    }
    // Along the axis away from the start: rightwards, or downwards; reversed the other way.
    // Each item takes half a gap on either side.
    const float sign = (horizontal ? 1.f : -1.f) * (reverseDirection ? -1.f : 1.f);
    for (std::size_t i = 0; i < data.size(); ++i) {
        ElementPtr element = CreateElement(uiTemplateType, area);
        // Leaves the loop only, so the area is still scrolled for the items built so far.
        if (!element) break;
        element->SetId(element->Id().value_or("") + std::to_string(i));
        element->BindData(data[i]);
        // Half of the item plus its gap, applied once to reach the centre and once more to reach
        // the start of the next item. In a column from 0 with items 40 high and an offset of 10,
        // the step is -25 and the centres are -25 and -75, leaving 10 between items and 5 before
        // the first. The size is read after binding, which may have changed it.
        const float s = sign * 0.5f * ((horizontal ? element->Width : element->Height) + offset);
        float& position = horizontal ? element->X : element->Y;
        position = cursor + s;
        cursor = position + s;
    }
    if (horizontal) {
        // A reversed row grows leftwards from its start, so its first items are at the right end;
        // a reversed column likewise begins at the bottom.
        reverseDirection ? area->ScrollToRight(false) : area->ScrollToLeft(false);
    } else {
        reverseDirection ? area->ScrollToBottom(false) : area->ScrollToTop(false);
    }
}

// Registers the functions with their parameter names and defaults. The names are plain strings in
// signature order, so a changed signature must be followed here by hand. The defaults belong to
// the last parameters: the three given for BindScrollArea are for clearInitialContent,
// reverseDirection and offset.
void UIUtils::ReflectArrangement(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    using E = QRWElement*;
    using S = const std::string&;
    using P = QRWAnchorPoint;
    using V2 = const Engine::Vector2&;
    using List = const std::vector<Any>&;
    const std::vector<std::string> append{"containerElt", "uiTemplateType", "indexId", "anchor"};
    // Works on a copy, so the shared leading names stay unchanged for the overloads that follow.
    auto with = [&append](std::vector<std::string> more) {
        std::vector<std::string> all = append;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    t.StaticMethod("AppendNewElement", Overload<ElementPtr(E, S, int, P, const Any&, bool, float)>(&U::AppendNewElement),
                   with({"data", "bindData", "offset"}), {Any(0.f)})
        .StaticMethod("AppendNewElement", Overload<ElementPtr(E, S, int, P)>(&U::AppendNewElement), append)
        .StaticMethod("AppendNewElement", Overload<ElementPtr(E, S, int, P, const Any&)>(&U::AppendNewElement),
                      with({"data"}))
        .StaticMethod("AppendNewElementWithOffset",
                      Overload<ElementPtr(E, S, int, P, float)>(&U::AppendNewElementWithOffset), with({"offset"}))
        .StaticMethod("AppendNewElementWithOffset",
                      Overload<ElementPtr(E, S, int, P, const Any&, float)>(&U::AppendNewElementWithOffset),
                      with({"data", "offset"}))
        .StaticMethod("GetAnchorPoint", &U::GetAnchorPoint, {"container", "point"})
        .StaticMethod("OrganizeContentVertically", &U::OrganizeContentVertically,
                      {"containerElt", "direction", "space", "anchor", "ignoreX"},
                      {Any(-1), Any(0.f), Any(P::Center), Any(false)})
        .StaticMethod("OrganizeContentHorizontally", &U::OrganizeContentHorizontally,
                      {"containerElt", "direction", "space", "anchor", "ignoreY"},
                      {Any(-1), Any(0.f), Any(P::Center), Any(false)})
        .StaticMethod("AnchorIntoParent", [](E elt, P anchor, V2 offset) { U::AnchorIntoParent(elt, anchor, offset); },
                      {"elt", "anchor", "offset"})
        .StaticMethod("AnchorToSibling",
                      [](E elt, E sibling, P anchor, V2 offset) { U::AnchorToSibling(elt, sibling, anchor, offset); },
                      {"elt", "sibling", "anchor", "offset"})
        .StaticMethod("FitContentSize", &U::FitContentSize, {"containerElt"})
        .StaticMethod("FitChildContentSize", &U::FitChildContentSize, {"containerElt", "child"})
        .StaticMethod("BindChildrenList",
                      [](E container, List data, S type, ::Widgets::ScrollMovement direction, P anchor, bool clear,
                         float offset) { U::BindChildrenList(container, data, type, direction, anchor, clear, offset); },
                      {"container", "data", "uiTemplateType", "direction", "anchor", "clearInitialContent", "offset"},
                      {Any(::Widgets::ScrollMovement::Vertical), Any(P::TopLeft), Any(true), Any(0.f)})
        .StaticMethod("BindScrollArea",
                      [](E area, List data, S type, bool clear, bool reverse, float offset) {
                          // The wrapper takes a vector where the function takes a span. The span
                          // only views the vector's items, which is enough because the caller's
                          // vector outlives the call.
                          U::BindScrollArea(area, data, type, clear, reverse, offset);
                      },
                      {"scrollAreaElt", "data", "uiTemplateType", "clearInitialContent", "reverseDirection", "offset"},
                      {Any(true), Any(false), Any(0.f)});
}

}  // namespace Framework::UI
