// The element's layout: its local rendering info from the layout values, anchors, margins and
// the aspect adaptation, and the real (root-space), world, layout-space and screen values and
// boundings derived from it.
#include <algorithm>
#include <cmath>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

namespace {

// Turns layout values into a cached local position, size and scale, and derives the other spaces
// from that cache on request. The local step pulls the parent's values first when the element is
// anchored, so a read can update a chain of ancestors. Two separate routes lead upwards: the Real
// values scale a child's offset by its parent, while the world values add offsets unscaled and let
// the parent correct them. Positions are centres, and the rectangles are built by stepping back
// half a size.
float ManagerAspectAdapter() {
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    return manager ? manager->LayoutAspectAdapter : 1.0f;
}

}  // namespace

void QRWElement::UpdateLocalRenderingInfo() {
    // The flag is the whole cache key: whoever changes a layout value, a margin or the parent's
    // size has to set needLocalUpdate, or the old values stay in use.
    if (!needLocalUpdate) return;
    const bool scaleWithAspect = Model && Model->AutoScaleWithAspectRatio;
    const float r = scaleWithAspect ? GetAspectRatioAdapter() : 1.0f;
    localPosX = X, localPosY = Y, localWidth = Width, localHeight = Height;
    localScaleX = r * XScale, localScaleY = r * YScale;
    PreUpdateLocalRenderingInfoSpecialized();
    if (Anchor != AnchorBitfield::None && _parent) {
        // Margins follow the aspect adapter only if the model also scales with it, since r is 1
        // otherwise. With r = 0.8 a margin of 50 counts as 40.
        const float m = Model && Model->AutoPositionWithAspectRatio ? r : 1.0f;
        // Has to come before the parent's size is read, which could otherwise be out of date.
        _parent->UpdateLocalRenderingInfo();
        const float P = _parent->localWidth;
        const bool left = IsAnchored(Anchor, AnchorBitfield::Left), right = IsAnchored(Anchor, AnchorBitfield::Right);
        if (left && right) {
            // Stretches between both margins, never below 1. With P = 1000, left 100 and right 50
            // the width is 850 and the centre lies at 75 - 50 = 25, so the edges are at -400 and
            // 450.
            localWidth = std::max(1.0f, P - m * (LeftMargin + RightMargin));
            localPosX = (P - localWidth) * 0.5f - m * RightMargin;
            // Done after the position, which needs the size as shown. Dividing by the scale
            // cancels the later multiplication: 850 at scale 2 is stored as 425. The absolute
            // value keeps the width positive for a mirrored element.
            localWidth /= std::abs(localScaleX);
        } else if (left) {
            // With P = 1000, width 200, scale 1 and margin 10 this gives -(400 - 10) = -390, which
            // puts the left edge at -490, 10 inside the parent's.
            localPosX = -((P - localWidth * localScaleX) * 0.5f - m * LeftMargin);
        } else if (right) {
            localPosX = (P - localWidth * localScaleX) * 0.5f - m * RightMargin;
        }
        const float Q = _parent->localHeight;
        const bool top = IsAnchored(Anchor, AnchorBitfield::Top), bottom = IsAnchored(Anchor, AnchorBitfield::Bottom);
        if (top && bottom) {
            localHeight = std::max(1.0f, Q - m * (BottomMargin + TopMargin));
            // Y grows upwards, so the top margin pushes the centre down. With Q = 600, top 40 and
            // bottom 20 the height is 540 and the centre is 30 - 40 = -10.
            localPosY = (Q - localHeight) * 0.5f - m * TopMargin;
            localHeight /= std::abs(localScaleY);
        } else if (top) {
            localPosY = (Q - localHeight * localScaleY) * 0.5f - m * TopMargin;
        } else if (bottom) {
            localPosY = -((Q - localHeight * localScaleY) * 0.5f - m * BottomMargin);
        }
    }
    UpdateLocalRenderingInfoSpecialized();
    // Cleared last, so the two specialized steps must work on the local fields directly; calling
    // LocalX() or the like from them would enter this method again.
    needLocalUpdate = false;
}

float QRWElement::LocalX() { return UpdateLocalRenderingInfo(), localPosX; }
float QRWElement::LocalY() { return UpdateLocalRenderingInfo(), localPosY; }
float QRWElement::LocalWidth() { return UpdateLocalRenderingInfo(), localWidth; }
float QRWElement::LocalHeight() { return UpdateLocalRenderingInfo(), localHeight; }
float QRWElement::LocalXScale() { return UpdateLocalRenderingInfo(), localScaleX; }
float QRWElement::LocalYScale() { return UpdateLocalRenderingInfo(), localScaleY; }

float QRWElement::GetAspectRatioAdapter() const {
    // The nearest ancestor with an adapter other than 1 wins and replaces the manager's value
    // instead of multiplying it. Going upwards through 1, 0.8 and 0.5 gives 0.8. The element's own
    // adapter is not looked at.
    for (const QRWElement* p = _parent; p; p = p->_parent)
        if (p->LocalScaleAdapter != 1.0f) return p->LocalScaleAdapter;
    return ManagerAspectAdapter();
}

// Unlike the local scale, this multiplies the manager's adapter by the element's own: XScale 2,
// manager 0.9 and own 0.5 give 0.9.
float QRWElement::RenderXScale() const {
    return Model && Model->AutoScaleWithAspectRatio ? XScale * ManagerAspectAdapter() * LocalScaleAdapter : XScale;
}
float QRWElement::RenderYScale() const {
    return Model && Model->AutoScaleWithAspectRatio ? YScale * ManagerAspectAdapter() * LocalScaleAdapter : YScale;
}
// Starts from the scale in the model, so changes made to the element's XScale since then do not
// show.
float QRWElement::RenderXScaleModel() const {
    if (!Model) return RenderXScale();
    return Model->AutoScaleWithAspectRatio ? ManagerAspectAdapter() * LocalScaleAdapter * Model->XScale : Model->XScale;
}
float QRWElement::RenderYScaleModel() const {
    if (!Model) return RenderYScale();
    return Model->AutoScaleWithAspectRatio ? ManagerAspectAdapter() * LocalScaleAdapter * Model->YScale : Model->YScale;
}

// Takes in the direct parent and no further ancestors: render scales 2, 3 and 4 from grandparent
// to child give 12 for the child.
float QRWElement::RealXScale() {
    UpdateLocalRenderingInfo();
    return _parent ? _parent->RenderXScale() * RenderXScale() : RenderXScale();
}
float QRWElement::RealYScale() {
    UpdateLocalRenderingInfo();
    return _parent ? _parent->RenderYScale() * RenderYScale() : RenderYScale();
}

float QRWElement::RealX() {
    UpdateLocalRenderingInfo();
    // The offset is measured in the parent's scale: a parent at 100 with real scale 2 and a local
    // position of 30 give 160.
    return _parent ? _parent->RealX() + localPosX * _parent->RealXScale() : localPosX;
}
float QRWElement::RealY() {
    UpdateLocalRenderingInfo();
    return _parent ? _parent->RealY() + localPosY * _parent->RealYScale() : localPosY;
}
float QRWElement::RealWidth() {
    UpdateLocalRenderingInfo();
    // The absolute value keeps the size positive when the element or its parent is mirrored.
    return localWidth * std::abs(RealXScale());
}
float QRWElement::RealHeight() {
    UpdateLocalRenderingInfo();
    return localHeight * std::abs(RealYScale());
}

void QRWElement::GetWorldRenderingInfo(float& posX, float& posY, float& width, float& height, float& scaleX,
                                       float& scaleY) {
    UpdateLocalRenderingInfo();
    posX = localPosX, posY = localPosY, width = localWidth, height = localHeight;
    scaleX = localScaleX, scaleY = localScaleY;
    if (!_parent) return;
    float px, py, pw, ph, psx, psy;
    _parent->GetWorldRenderingInfo(px, py, pw, ph, psx, psy);
    // Offsets are added unscaled, so a parent at 100 and a local 30 give 130 whatever the parent's
    // scale. Scales multiply through all ancestors, while width and height stay the element's own,
    // unscaled.
    posX += px, posY += py;
    scaleX *= psx, scaleY *= psy;
    // Runs last, on the summed position, so that the parent can still move its child.
    _parent->CorrectChildPosition(posX, posY);
}

Geometry::Rect QRWElement::GetLayoutRect() {
    if (isDestroyed || !SceneObject()) return Geometry::Rect::zero();
    float x, y, w, h, sx, sy;
    GetWorldRenderingInfo(x, y, w, h, sx, sy);
    // From centre to corner: x = 100, w = 50 and sx = 2 give a left edge of 50 and a width of 100.
    // A negative scale gives a negative size.
    return {x - w * sx * 0.5f, y - h * sy * 0.5f, w * sx, h * sy};
}

Geometry::Rect QRWElement::GetScreenRect() {
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    const float layoutHeight = manager ? manager->LayoutSize().y : 0.0f;
    if (layoutHeight <= 0) return Geometry::Rect::zero();
    // One factor from the heights serves both axes, which keeps proportions. A 1080 high screen
    // and a 720 high layout give 1.5, so an x of 100 becomes 150.
    const float f = static_cast<float>(Engine::Screen::height()) / layoutHeight;
    const Geometry::Rect r = GetLayoutRect();
    return {r.x() * f, r.y() * f, r.width() * f, r.height() * f};
}

namespace {
// The camera that shows the scene object: the interface camera for "2DUI" objects.
Engine::Camera* CameraFor(const Engine::GameObject& o) {
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    if (!manager) return nullptr;
    return o.CompareTag("2DUI") ? manager->Camera.Get() : manager->Camera3D.Get();
}
}  // namespace

Engine::Vector3 QRWElement::GetScreenPos() const {
    Engine::GameObject* o = SceneObject();
    if (isDestroyed || !o) return {};
    Engine::Camera* camera = CameraFor(*o);
    // A zero vector also stands for a destroyed element, a missing scene object or no camera, so
    // callers cannot tell these from a real zero position.
    return camera ? camera->WorldToScreenPoint(o->transform()->position()) : Engine::Vector3{};
}

Geometry::Rect QRWElement::CalculateScreenRect() {
    Engine::GameObject* o = SceneObject();
    if (isDestroyed || !o) return Geometry::Rect::zero();
    std::shared_ptr<QRWContainer> root = RootWindow();
    Engine::Camera* camera = CameraFor(*o);
    if (!root || !camera) return Geometry::Rect::zero();
    const Engine::Vector3 p = camera->WorldToScreenPoint(o->transform()->position());
    const float rootWidth = root->RealWidth(), rootHeight = root->RealHeight();
    // Both are divisors below.
    if (rootWidth == 0 || rootHeight == 0) return Geometry::Rect::zero();
    // The size comes from the element's share of the root window, not from the camera. Screen
    // 1920, root 960, own width 100 and tolerance 1.2 give 240; the tolerance widens the area
    // evenly around the projected centre.
    const float w = static_cast<float>(Engine::Screen::width()) / rootWidth * RealWidth() * TouchTolerance;
    const float h = static_cast<float>(Engine::Screen::height()) / rootHeight * RealHeight() * TouchTolerance;
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

Geometry::Rect QRWElement::GetBounding(float offsetX, float offsetY, float scaleX, float scaleY) {
    const float w = RealWidth(), h = RealHeight();
    // Scaling grows the box around its shifted centre: RealX 10, offset 5, width 100 and scale 2
    // give a left edge of -85 and a width of 200.
    return {RealX() + offsetX - w * 0.5f * scaleX, RealY() + offsetY - h * 0.5f * scaleY, w * scaleX, h * scaleY};
}

Geometry::Rect QRWElement::GetLocalBounding(float parentRealScaleX, float parentRealScaleY, bool) {
    // With a widget, its current size counts and the parent scales passed in are ignored. Without
    // one, the raw Width and Height are used, and the parent scales apply to the position alone.
    // Both cases read X and Y as set, not the position worked out from anchors.
    if (Widgets::Widget* widget = Widget()) {
        const float w = static_cast<float>(widget->width()), h = static_cast<float>(widget->height());
        return {X - XScale * w * 0.5f, Y - YScale * h * 0.5f, XScale * w, YScale * h};
    }
    const float sx = RealXScale(), sy = RealYScale();
    return {X * parentRealScaleX - Width * 0.5f * sx, Y * parentRealScaleY - Height * 0.5f * sy, Width * sx, Height * sy};
}

}  // namespace Framework::QuorWin
