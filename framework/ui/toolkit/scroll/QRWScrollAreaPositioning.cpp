// The scroll area's positioning by code: scrolling to a child or an item, by turns, to edges,
// ratios and offsets, saved positions, centring, and laying the children out as a list. All of
// it moves the scene object's local position p and the panel's clip offset c oppositely.
#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"

namespace Framework::QuorWin {

namespace {

// The clamp on t means a ratio or tween value outside 0 to 1 lands on an end: Lerp(-300, 300, 1.5)
// gives 300.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

// Glides the clip offset so that the child or item at childIndex sits at the middle of the view,
// or as near to it as the content's edges allow. A null result means either that the call was
// refused or that the move was made at once because duration was not positive, so callers must not
// take null as a failure.
Tween::TweenerPtr QRWScrollArea::ScrollTo(int childIndex, float duration) {
    // This comes before the index check, so even a rejected index cancels the current momentum.
    CancelMomentum();
    // In bound mode the index counts data items, not the item windows built so far, so an item
    // that is out of view can still be a target.
    const int count = _useOptimisation ? _scrollContent->ItemsCount() : ChildrenCount();
    if (childIndex < 0 || childIndex >= count) return nullptr;
    Widgets::ScrollView* view = _scrollView.Get();
    const Widgets::Panel* panel = _panel.Get();
    if (!view || !panel) return nullptr;
    const Geometry::Vector2 c = ClipOffset();
    const Engine::Vector3 start{c.x, c.y, 0};
    Engine::Vector3 end = start;
    const Widgets::Widget* w = _scrollContent->Widget();
    const float contentWidth = w ? static_cast<float>(w->width()) : _scrollContent->Width;
    const float contentHeight = w ? static_cast<float>(w->height()) : _scrollContent->Height;
    if (!IsHorizontal()) {
        // Half the size difference is the farthest the clip offset may go either way: a clip
        // region 400 high over content 1000 high gives a range of 600, so c.y stays within -300 to
        // 300. The absolute value keeps the clamp bounds in order when the content is the smaller
        // one.
        const float range = std::abs(panel->clipRegion().height - contentHeight);
        // Turns the item's offset into a distance from the content's centre. With an offset of
        // 700, an item height of 100 and a content height of 1000 it is -(700 - 50 - 500) = -150.
        // The sign is flipped here, unlike in the horizontal case, because a lower item needs a
        // lower clip offset.
        const float target = _useOptimisation ? -(_scrollContent->GetItemOffset(childIndex) -
                                                  _scrollContent->GetItemHeight(childIndex) * 0.5f - contentHeight * 0.5f)
                                              : FindChild(childIndex)->Y;
        end.y = std::clamp(target, -range * 0.5f, range * 0.5f);
    } else {
        const float range = std::abs(panel->clipRegion().width - contentWidth);
        const float target = _useOptimisation ? _scrollContent->GetItemOffset(childIndex) -
                                                    _scrollContent->GetItemWidth(childIndex) * 0.5f - contentWidth * 0.5f
                                              : FindChild(childIndex)->X;
        end.x = std::clamp(target, -range * 0.5f, range * 0.5f);
    }
    std::weak_ptr<QRWElement> self = weak_from_this();
    // Each step works out an absolute target for t and moves by the difference from the present
    // clip offset, so anything that shifted the area between two steps is made up for and errors
    // do not add up. MoveRelative gets now minus target because the scene object moves opposite to
    // the clip offset.
    auto step = [self, this, start, end](float t) {
        // The area may be gone before its glide: nothing of it is read until it is known alive.
        std::shared_ptr<QRWElement> alive = self.lock();
        if (!alive || alive->IsDestroyed()) return;
        Widgets::ScrollView* v = _scrollView.Get();
        if (!v) return;
        const Geometry::Vector2 now = ClipOffset();
        const Engine::Vector3 target = start + (end - start) * t;
        v->MoveRelative(Engine::Vector3{now.x, now.y, 0} - target);
        _panelClipOffset = ClipOffset();
        // Items come into view during the glide, and bound mode has windows only for those in
        // view, so the content is refreshed on every step.
        if (_useOptimisation) _scrollContent->UpdateContent();
    };
    if (duration > 0) {
        Tween::TweenerPtr tween = Tween::Tweens::To(0, 1, duration, step);
        RegisterMomentum(tween);
        return tween;
    }
    step(1);
    return nullptr;
}

// Finds the element's index and hands over to the index overload. A null element is ignored
// silently, while one that is not a child is logged as an error; both return null.
Tween::TweenerPtr QRWScrollArea::ScrollTo(const QRWElement* childElement, float duration) {
    if (!childElement) return nullptr;
    const auto children = Children();
    const auto found = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == childElement; });
    if (found == children.end()) {
        Log::Error("Element {0} is not a child of {1}", childElement->ToString(), ToString());
        return nullptr;
    }
    if (!_useOptimisation) return ScrollTo(static_cast<int>(found - children.begin()), duration);
    // An item window's place among the pooled windows is not the item order: the element
    // scrolls to the item it shows, and a parked window to nothing.
    for (const QRWScrollItem* item : _scrollContent->VisibleItems())
        if (item->Element.get() == childElement) return ScrollTo(item->Index, duration);
    return nullptr;
}

// The two paths measure nbTurn differently. Without a duration it is the scroll view's drag amount
// along the movement axis; with one it counts content heights and drives the vertical position.
void QRWScrollArea::ScrollTo(float nbTurn, float duration, Tween::Tweener::Callback callBack, Tween::Ease ease) {
    Widgets::ScrollView* view = _scrollView.Get();
    if (duration <= 0) {
        if (ScrollMovement == QRWScrollMovement::Horizontal) {
            if (view) view->SetDragAmount(nbTurn, 0, false);
        } else if (ScrollMovement == QRWScrollMovement::Vertical) {
            if (view) view->SetDragAmount(0, nbTurn, false);
        } else {
            // Returning here skips the callback as well, so a caller waiting for it gets nothing
            // for other movements.
            Log::Error("ScrollTo behavior not implemented yet");
            return;
        }
        RessetToLocalPosition();
        OnStopDragging();
        // The callback runs before this method returns, so it must not rely on anything the caller
        // sets up afterwards.
        if (callBack) callBack();
        return;
    }
    const Engine::Vector3 oldPos = LocalPosition();
    // With a content height of 1000, an nbTurn of 0.5 ends at a local y of 500 and a clip offset y
    // of -500.
    const Engine::Vector3 newPos{oldPos.x, _scrollContent->Height * nbTurn, oldPos.z};
    const Geometry::Vector2 oldClip = ClipOffset();
    const Geometry::Vector2 newClip{0, -newPos.y};
    std::weak_ptr<QRWElement> self = weak_from_this();
    Tween::TweenerPtr tween = Tween::Tweens::To(
        0, 1, duration,
        [self, this, oldPos, newPos, oldClip, newClip](float value) {
            std::shared_ptr<QRWElement> alive = self.lock();
            if (!alive || alive->IsDestroyed()) return;
            // An ease may overshoot 1. Lerp clamps by itself but the position sum does not, so
            // without this clamp the position and the clip offset would drift apart during the
            // overshoot.
            const float t = std::clamp(value, 0.0f, 1.0f);
            SetLocalPosition(oldPos + (newPos - oldPos) * t);
            SetClipOffset({Lerp(oldClip.x, newClip.x, t), Lerp(oldClip.y, newClip.y, t)});
        },
        ease);
    RegisterMomentum(tween);
    if (_useOptimisation) {
        // The steps above do not refresh the item windows, so bound mode resets the visible items
        // once the glide has ended.
        tween->AddOnComplete([self, this] {
            if (std::shared_ptr<QRWElement> alive = self.lock(); alive && !alive->IsDestroyed()) _scrollContent->ResetVisibleItems();
        });
    }
    if (callBack) tween->AddOnComplete(std::move(callBack));
}

// Adds up the local positions of area, content and child; a child in the middle of the view sums
// to about zero. The first child in order that covers that point is returned, or null if the point
// falls into a gap.
std::shared_ptr<QRWElement> QRWScrollArea::RetrieveCenteredElement() {
    const Engine::Vector3 a = LocalPosition();
    const Engine::GameObject* content = _scrollContent->SceneObject();
    const Engine::Vector3 b = content ? content->transform()->localPosition() : Engine::Vector3{};
    for (const auto& child : _scrollContent->Children()) {
        const Engine::GameObject* o = child->SceneObject();
        const Engine::Vector3 e = o ? o->transform()->localPosition() : Engine::Vector3{};
        // The content offset widens the hit box: a height of 100 and a ContentOffsetY of 20 accept
        // a distance of up to 60. Both axes must match.
        if (std::abs(a.y + b.y + e.y) <= (child->Height + ContentOffsetY) * 0.5f &&
            std::abs(a.x + b.x + e.x) <= (child->Width + ContentOffsetX) * 0.5f)
            return child;
    }
    return nullptr;
}

// ---- Offsets and ratios -------------------------------------------------------------------------

void QRWScrollArea::ScrollToOffsetH(float offset) {
    const Engine::Vector3 p = LocalPosition();
    const Geometry::Vector2 c = ClipOffset();
    SetLocalPosition({p.x + c.x + offset, p.y, p.z});
    SetClipOffset({-offset, c.y});
    // Must follow both writes, since X and Y are taken from the local position just set.
    RessetToLocalPosition();
    OnStopDragging();
}

void QRWScrollArea::ScrollToOffsetV(float offset) {
    const Engine::Vector3 p = LocalPosition();
    const Geometry::Vector2 c = ClipOffset();
    SetLocalPosition({p.x, p.y + c.y + offset, p.z});
    SetClipOffset({c.x, -offset});
    RessetToLocalPosition();
    OnStopDragging();
}

// Ratio 0 is the left edge and 1 the right. For content 1000 wide in an area 400 wide, a is 300,
// so ratio 0 gives a clip offset of -300 and ratio 1 gives 300.
void QRWScrollArea::ScrollToRatioH(float ratio) {
    const float a = (_scrollContent->Width - Width) * 0.5f;
    ScrollToOffsetH(Lerp(a, -a, ratio));
}

void QRWScrollArea::ScrollToRatioV(float ratio) {
    const float a = (_scrollContent->Height - Height) * 0.5f;
    // The ends are swapped compared with the horizontal case because the top of the content lies
    // at the positive clip offset: ratio 0 shows the top.
    ScrollToOffsetV(Lerp(-a, a, ratio));
}

float QRWScrollArea::ScrollRatio() {
    const bool horizontal = IsHorizontal();
    const float h = (horizontal ? _scrollContent->Width : _scrollContent->Height) * 0.5f;
    if (h == 0) return 0;
    const Geometry::Vector2 c = ClipOffset();
    return ((horizontal ? c.x : c.y) + h * 0.5f) / h;
}

// The distance from the content's top edge to the view's top edge. For content 1000 high and an
// area 400 high, a clip offset of 300 gives 0, and -300 gives 600, the very bottom.
float QRWScrollArea::GetScrollOffsetFromTop() {
    return _scrollContent->Height * 0.5f - ClipOffset().y - Height * 0.5f;
}

// The share of the content that lies above the view's bottom edge, so it does not start at 0: with
// the same sizes it runs from 0.4 at the top to 1 at the bottom.
float QRWScrollArea::GetScrollRatioFromTop() {
    return (GetScrollOffsetFromTop() + Height) / _scrollContent->Height;
}

QRWScrollArea::ScrollPosition QRWScrollArea::SaveScrollPosition() { return {GetScrollOffsetFromTop()}; }

// The inverse of GetScrollOffsetFromTop, solved with the present content height, so a saved
// position survives content growing at its end. Saved at 100, with content now 1400 high and an
// area 400 high, t is 700 - 100 - 200 = 400, again 100 below the top at 500.
void QRWScrollArea::RestoreScrollPosition(ScrollPosition position) {
    const float t = _scrollContent->Height * 0.5f - position.yFromTop - Height * 0.5f;
    const Geometry::Vector2 c = ClipOffset();
    // Y takes up the change in clip offset so that their sum stays, and it must be computed before
    // the clip offset is overwritten.
    Y = Y + c.y - t;
    SetLocalPosition({X, Y, LocalPosition().z});
    SetClipOffset({c.x, t});
    RessetToLocalPosition();
    OnStopDragging();
    if (_useOptimisation) _scrollContent->UpdateContent();
}

// ---- Edges and centring ---------------------------------------------------------------------------

void QRWScrollArea::ScrollToLeft(bool fastPath) {
    const QRWAnchorPoint a = _contentAnchorPoint;
    _contentAnchorPoint = IsAnchoredTop(a) && !IsAnchoredBottom(a)   ? QRWAnchorPoint::TopLeft
                          : IsAnchoredBottom(a) && !IsAnchoredTop(a) ? QRWAnchorPoint::BottomLeft
                                                                     : QRWAnchorPoint::Left;
    // The fast path is honoured only in children mode; bound mode takes the full update whatever
    // the caller asks for.
    UpdateContentAnchorPoint(true, fastPath && !_useOptimisation, false);
}

void QRWScrollArea::ScrollToRight(bool fastPath) {
    const QRWAnchorPoint a = _contentAnchorPoint;
    _contentAnchorPoint = IsAnchoredTop(a) && !IsAnchoredBottom(a)   ? QRWAnchorPoint::TopRight
                          : IsAnchoredBottom(a) && !IsAnchoredTop(a) ? QRWAnchorPoint::BottomRight
                                                                     : QRWAnchorPoint::Right;
    UpdateContentAnchorPoint(true, fastPath && !_useOptimisation, false);
}

// Here the horizontal side of the anchor is kept: bottom left becomes top left, and centre becomes
// top.
void QRWScrollArea::ScrollToTop(bool fastPath) {
    const QRWAnchorPoint a = _contentAnchorPoint;
    _contentAnchorPoint = IsAnchoredLeft(a) && !IsAnchoredRight(a)   ? QRWAnchorPoint::TopLeft
                          : IsAnchoredRight(a) && !IsAnchoredLeft(a) ? QRWAnchorPoint::TopRight
                                                                     : QRWAnchorPoint::Top;
    UpdateContentAnchorPoint(true, fastPath && !_useOptimisation, false);
}

void QRWScrollArea::ScrollToBottom(bool fastPath) {
    const QRWAnchorPoint a = _contentAnchorPoint;
    _contentAnchorPoint = IsAnchoredLeft(a) && !IsAnchoredRight(a)   ? QRWAnchorPoint::BottomLeft
                          : IsAnchoredRight(a) && !IsAnchoredLeft(a) ? QRWAnchorPoint::BottomRight
                                                                     : QRWAnchorPoint::Bottom;
    UpdateContentAnchorPoint(true, fastPath && !_useOptimisation, false);
}

// Acts only when the area is strictly larger than the content along the scroll direction;
// otherwise the anchor and position are left alone. A corner anchor keeps just its side on the
// other axis, so top left becomes top for horizontal movement, and anchors that are not corners
// become the centre.
void QRWScrollArea::CenterOnContent() {
    using P = QRWAnchorPoint;
    const P a = _contentAnchorPoint;
    if (ScrollMovement == QRWScrollMovement::Horizontal && Width > _scrollContent->Width) {
        _contentAnchorPoint = a == P::TopLeft || a == P::TopRight           ? P::Top
                              : a == P::BottomLeft || a == P::BottomRight ? P::Bottom
                                                                          : P::Center;
    } else if (ScrollMovement == QRWScrollMovement::Vertical && Height > _scrollContent->Height) {
        _contentAnchorPoint = a == P::TopLeft || a == P::BottomLeft     ? P::Left
                              : a == P::TopRight || a == P::BottomRight ? P::Right
                                                                        : P::Center;
    } else {
        return;
    }
    UpdateContentAnchorPoint(true, false, false);
}

// Moves the clip offset along the scroll axis so that the element is centred, shifted by
// diffToAdd, as far as the limits allow. An element, panel or area without what is needed makes it
// return before the current momentum is cancelled.
void QRWScrollArea::CenterOnElement(QRWElement* element, float diffToAdd, float animationTime) {
    if (!element || !element->SceneObject() || !_panel.Get() || !SceneObject()) return;
    CancelMomentum();
    // Both positions shift together when the area scrolls, so their difference does not depend on
    // where it is scrolled now.
    const Engine::Vector3 d = element->GetScreenPos() - _scrollContent->GetScreenPos();
    const Widgets::ScrollView* view = _scrollView.Get();
    const Engine::Rect b = view ? view->bounds() : Engine::Rect{};
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    const Geometry::Vector2 layout = manager ? manager->LayoutSize() : Geometry::Vector2{};
    float k = 0, range = 0, viewSize = 0, v = 0;
    const bool horizontal = ScrollMovement == QRWScrollMovement::Horizontal;
    if (!horizontal) {
        const float screen = static_cast<float>(Engine::Screen::height());
        const float scale = _scrollContent->RealYScale();
        // Converts screen pixels into the content's own units: a layout 1000 high on a screen 2000
        // high at scale 1 gives 0.5, so an element 300 pixels off the content's centre has a
        // target of 150. A zero screen size or scale leaves only diffToAdd.
        k = screen != 0 && scale != 0 ? layout.y / screen / scale : 0;
        range = b.height, viewSize = Height, v = d.y;
    } else {
        const float screen = static_cast<float>(Engine::Screen::width());
        const float scale = _scrollContent->RealXScale();
        k = screen != 0 && scale != 0 ? layout.x / screen / scale : 0;
        range = b.width, viewSize = Width, v = d.x;
    }
    const float limit = std::abs((range - viewSize) * 0.5f);
    const float target = std::clamp(diffToAdd + k * v, -limit, limit);
    const Geometry::Vector2 oldClip = ClipOffset();
    const Geometry::Vector2 newClip = horizontal ? Geometry::Vector2{target, oldClip.y} : Geometry::Vector2{oldClip.x, target};
    const Engine::Vector3 oldPos = LocalPosition();
    // The local position gets the opposite of the clip offset's change, which keeps their sum
    // constant at the end and, as both use the same t, at every step between.
    const Engine::Vector3 shift{oldClip.x - newClip.x, oldClip.y - newClip.y, 0};
    if (animationTime != 0) {
        std::weak_ptr<QRWElement> self = weak_from_this();
        Tween::TweenerPtr tween = Tween::Tweens::To(0, 1, animationTime, [self, this, oldPos, shift, oldClip, newClip](float value) {
            std::shared_ptr<QRWElement> alive = self.lock();
            if (!alive || alive->IsDestroyed()) return;
            const float t = std::clamp(value, 0.0f, 1.0f);
            SetLocalPosition(oldPos + shift * t);
            SetClipOffset({Lerp(oldClip.x, newClip.x, t), Lerp(oldClip.y, newClip.y, t)});
        });
        RegisterMomentum(tween);
    } else {
        SetLocalPosition(oldPos + shift);
        SetClipOffset(newClip);
    }
    RessetToLocalPosition();
    OnStopDragging();
}

// ---- Laying the children out ---------------------------------------------------------------------

void QRWScrollArea::Reorganize(Geometry::Vector2 spaceBetweenElements) { Reorganize(spaceBetweenElements, _contentAnchorPoint); }

// Lays the children out one after another along the scroll axis by their real bounds. Vertically,
// with a content offset of 10, spacing of 5 and heights of 100 and 50, the bounds are centred at
// 60 and 140, and the content becomes 175 high.
void QRWScrollArea::Reorganize(Geometry::Vector2 spaceBetweenElements, QRWAnchorPoint listStartingPoint) {
    // Read before anything moves, because resizing the content and resetting its anchor both
    // change what the ratio is based on.
    const float r = std::clamp(ScrollRatio(), 0.0f, 1.0f);
    float ox = ContentOffsetX, oy = ContentOffsetY;
    const auto children = _scrollContent->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        QRWElement& child = *children[i];
        const bool last = i + 1 == children.size();
        const Geometry::Rect bb = child.GetLocalBounding(RealXScale(), RealYScale(), true);
        child.Anchor = AnchorBitfield::None;
        // Bounds need not be centred on the child's position, so the child is first moved until
        // its bounds' centre is at zero; the running offset is then added.
        child.X -= bb.center().x;
        child.Y -= bb.center().y;
        if (ScrollMovement == QRWScrollMovement::Vertical) {
            child.Y += oy + bb.height() * 0.5f;
            // No spacing follows the last child, so the end of the list has only the content
            // offset as padding.
            oy += bb.height() + (last ? 0 : spaceBetweenElements.y);
        } else if (ScrollMovement == QRWScrollMovement::Horizontal) {
            child.X += ox + bb.width() * 0.5f;
            ox += bb.width() + (last ? 0 : spaceBetweenElements.x);
        }
        child.Update();
    }
    _scrollContent->ResizeTo(ox + ContentOffsetX, oy + ContentOffsetY);
    _scrollContent->Update();
    _contentAnchorPoint = listStartingPoint;
    // This resets the clip offset, which is why the ratio is applied after it; the content must
    // already have its new size.
    UpdateContentAnchorPoint(true, false, false);
    if (!IsHorizontal()) {
        ScrollToRatioV(r);
    } else {
        ScrollToRatioH(r);
    }
}

// Places the children through anchors and margins rather than through X and Y. With an include
// flag set, each child starts after the summed sizes of those before it; with it clear, the sum is
// replaced by the largest size, which only serves to size the content.
void QRWScrollArea::ReorganizeOld(QRWAnchorPoint listStartingPoint, Geometry::Vector2 spaceBetweenElements,
                                  bool includeElementWidth, bool includeElementHeight) {
    float accW = 0, accH = 0;
    const auto children = _scrollContent->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        QRWElement& child = *children[i];
        const float n = static_cast<float>(i);
        child.Anchor = QRWUtils::ConvertAnchorPoint(listStartingPoint);
        // Opposite margins get the same value so that one calculation works whichever side the
        // list is anchored to. With spacing 5, offset 10 and a first child 100 wide, the included
        // widths give margins of 10 and then 115.
        child.LeftMargin = child.RightMargin = spaceBetweenElements.x * n + ContentOffsetX;
        child.TopMargin = child.BottomMargin = spaceBetweenElements.y * n + ContentOffsetY;
        if (includeElementWidth) {
            child.LeftMargin += accW, child.RightMargin += accW;
        } else {
            accW = std::max(accW, child.Width);
        }
        if (includeElementHeight) {
            child.TopMargin += accH, child.BottomMargin += accH;
        } else {
            accH = std::max(accH, child.Height);
        }
        child.Update();
        const Engine::GameObject* o = child.SceneObject();
        const Engine::Vector3 scale = o ? o->transform()->localScale() : Engine::Vector3{1, 1, 1};
        // Added only after the child's own margins are set and it has been updated, so it counts
        // for the following children. The scene object's scale matters: a width of 100 at scale
        // 0.5 moves the next child by 50.
        if (includeElementWidth) accW += child.Width * scale.x;
        if (includeElementHeight) accH += child.Height * scale.y;
    }
    _scrollContent->ResizeTo(accW + ContentOffsetX, accH + ContentOffsetY);
    _scrollContent->Update();
    _contentAnchorPoint = listStartingPoint;
    UpdateContentAnchorPoint(true, false, false);
}

}  // namespace Framework::QuorWin
