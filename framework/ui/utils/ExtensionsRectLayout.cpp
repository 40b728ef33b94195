/*
 * Reads and changes the geometry of layout rectangles: size, corners, anchors, and positions
 * relative to a parent or to the enclosing layout surface. A null rectangle is accepted
 * throughout: queries then return null or a default value and setters do nothing. Size queries
 * rest on SizeOf, the corner setters turn a wanted corner into a pivot position and pass it to
 * SetLayoutLocalXY, and the width and height setters go through SetSize.
 */
#include "framework/ui/utils/ExtensionsRectLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

using Engine::RectLayout;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A rectangle with no width or height thus yields 0 instead of an infinity or NaN that would
// spread into later positions.
float DivideOrZero(float a, float b) { return b != 0 ? a / b : 0.0f; }

// a + (b − a) × t, t clamped to 0 to 1.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Vector2 SizeOf(const RectLayout& r) {
    const Engine::Rect rect = r.rect();
    return {rect.width, rect.height};
}

// Keeps the local z, so that moving a rectangle in its plane does not change its depth.
void SetLayoutLocalXY(RectLayout* trans, float x, float y) {
    Engine::Transform* t = trans->transform();
    t->SetLocalPosition({x, y, t->localPosition().z});
}

void Trace(bool debug, const char* name, float value) {
    if (debug) Engine::Debug::Log(std::string(name) + "=" + Base::FormatArg(value).ToString());
}

}  // namespace

// The search starts at the rectangle's own object and goes outwards, so the nearest surface wins.
Engine::LayoutSurface* ExtensionsRectLayout::GetLayoutSurface(RectLayout* trans) {
    for (Engine::GameObject* o = trans ? trans->gameObject() : nullptr; o; o = o->parent())
        if (auto* surface = o->GetComponent<Engine::LayoutSurface>()) return surface;
    return nullptr;
}

RectLayout* ExtensionsRectLayout::GetLayoutSurfaceRect(RectLayout* child) {
    Engine::LayoutSurface* surface = GetLayoutSurface(child);
    return surface ? surface->gameObject()->GetComponent<RectLayout>() : nullptr;
}

// Gathers the chain of parents, then walks it from the outermost inwards, adding up where each
// pivot lies relative to its parent's. Each step needs the parent's rect, which is why the chain
// is reversed first.
Vector2 ExtensionsRectLayout::GetSurfacePosition(RectLayout* rT) {
    if (!rT) return {};
    std::vector<RectLayout*> chain{rT};
    while (RectLayout* parent = chain.back()->parentLayout()) chain.push_back(parent);
    std::reverse(chain.begin(), chain.end());
    Engine::Rect previous = chain.front()->rect();
    Vector2 position;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const RectLayout& e = *chain[i];
        Engine::Rect anchors;
        // The outermost rectangle has no parent to be anchored in, so only its own anchored
        // position counts.
        if (i > 0) {
            const float xMin = Lerp(previous.x, previous.xMax(), e.anchorMin().x);
            const float yMin = Lerp(previous.y, previous.yMax(), e.anchorMin().y);
            anchors = Engine::Rect(xMin, yMin, Lerp(previous.x, previous.xMax(), e.anchorMax().x) - xMin,
                                   Lerp(previous.y, previous.yMax(), e.anchorMax().y) - yMin);
        }
        // The anchored position is measured from the pivot's share of the anchor area. With a
        // parent rect from x = -100 to 100, anchors at 0 and 1, pivot 0.25 and anchored x 30, this
        // step adds -100 + 200 × 0.25 + 30 = -20.
        position = position + e.anchoredPosition() +
                   Vector2(anchors.x + anchors.width * e.pivot().x, anchors.y + anchors.height * e.pivot().y);
        previous = e.rect();
    }
    return position;
}

// Expresses the parent's pivot as a fraction of this rectangle's size, measured from its minimum
// anchor. With a parent 200 wide, pivot 0.5 and anchored x 0, and a child 100 wide with anchor
// minimum 0.25, x is (100 + 0 - 50) / 100 = 0.5. Without a parent the rectangle's own pivot is
// returned.
Vector2 ExtensionsRectLayout::GetParentPivotInsideMyRect(RectLayout* rT, bool debug) {
    if (!rT) return {};
    const RectLayout* p = rT->parentLayout();
    if (!p) return rT->pivot();
    // A parent whose object is itself at the top of the hierarchy contributes no anchored offset.
    const Vector2 a = p->gameObject()->parent() ? p->anchoredPosition() : Vector2();
    const Vector2 parentSize = SizeOf(*p);
    const Vector2 size = SizeOf(*rT);
    const float xPivot = parentSize.x * p->pivot().x;
    const float xAnchor = parentSize.x * rT->anchorMin().x;
    const float x = DivideOrZero(xPivot + a.x - xAnchor, size.x);
    const float yPivot = parentSize.y * p->pivot().y;
    const float yAnchor = parentSize.y * rT->anchorMin().y;
    const float y = DivideOrZero(yPivot + a.y - yAnchor, size.y);
    Trace(debug, "parent width x parent pivot x", xPivot);
    Trace(debug, "parent anchored x", a.x);
    Trace(debug, "parent width x anchor min x", xAnchor);
    Trace(debug, "width", size.x);
    Trace(debug, "x", x);
    Trace(debug, "parent height x parent pivot y", yPivot);
    Trace(debug, "parent anchored y", a.y);
    Trace(debug, "parent height x anchor min y", yAnchor);
    Trace(debug, "height", size.y);
    Trace(debug, "y", y);
    return {x, y};
}

Vector2 ExtensionsRectLayout::GetMousePositionInSurface(RectLayout* rT) {
    Engine::Camera* camera = Engine::Camera::main();
    const RectLayout* surface = GetLayoutSurfaceRect(rT);
    if (!camera || !surface) return {};
    // The viewport point is a fraction of the camera's view, so scaling it by the surface's size
    // gives surface units: (0.5, 0.25) on 800 by 600 becomes (400, 150).
    const Vector3 viewport = camera->ScreenToViewportPoint(Engine::Input::mousePosition());
    return Vector2::Scale(Vector2(viewport), SizeOf(*surface));
}

Vector3 ExtensionsRectLayout::GetAnchorMinPosition(RectLayout* rT) {
    if (!rT) return {};
    // Anchors are fractions of the parent's rect, so the parent is what gets asked; a rectangle
    // without one yields the default value.
    const Vector2 p = NormalizedToPosition(rT->parentLayout(), rT->anchorMin());
    return {p.x, p.y, 0};
}

Vector3 ExtensionsRectLayout::GetAnchorMaxPosition(RectLayout* rT) {
    if (!rT) return {};
    const Vector2 p = NormalizedToPosition(rT->parentLayout(), rT->anchorMax());
    return {p.x, p.y, 0};
}

Vector2 ExtensionsRectLayout::NormalizedToPosition(RectLayout* rT, const Vector2& normalizedPosition) {
    if (!rT) return {};
    const Vector3 world = rT->transform()->position();
    const Engine::Rect rect = rT->rect();
    // rect.x and rect.y are offsets from the pivot, and the transform's position is the pivot
    // itself. With world x 500, rect.x -50 and width 100, a normalized 1 gives 500 - 50 + 100 =
    // 550.
    return {world.x + rect.x + rect.width * normalizedPosition.x, world.y + rect.y + rect.height * normalizedPosition.y};
}

Vector3 ExtensionsRectLayout::PositionToNormalized(RectLayout* rT, const Vector3& position) {
    if (!rT) return {};
    const Vector2 half = rT->sizeDelta() * 0.5f;
    const Vector3 d = position - (rT->transform()->position() - Vector3(half.x, half.y, 0));
    const Vector2 size = SizeOf(*rT);
    // x and y become fractions of the size, 0 where the size is 0, while z stays a plain distance.
    return {DivideOrZero(d.x, size.x), DivideOrZero(d.y, size.y), d.z};
}

Vector2 ExtensionsRectLayout::NormalizedPositionToLocalPosition(RectLayout* rT, const Vector2& normalizedPointPosition) {
    if (!rT) return {};
    // The pivot itself maps to 0. With pivot 0.5 and a sizeDelta of 200, a normalized 1 gives 100
    // and a normalized 0 gives -100.
    return Vector2::Scale(normalizedPointPosition - rT->pivot(), rT->sizeDelta());
}

RectLayout* ExtensionsRectLayout::GetRectLayout(Engine::GameObject* g) {
    // An object already scheduled for destruction counts as absent, so callers do not take hold of
    // a rectangle about to vanish.
    if (!g || g->IsDestroyScheduled()) return nullptr;
    return g->GetComponent<RectLayout>();
}

RectLayout* ExtensionsRectLayout::GetRectLayout(Engine::Component* g) {
    return g ? GetRectLayout(g->gameObject()) : nullptr;
}

void ExtensionsRectLayout::SetDefaultScale(RectLayout* trans) {
    if (trans) trans->transform()->SetLocalScale(Vector3::one());
}

// With both anchors on the same point, the rectangle no longer stretches along with its parent.
void ExtensionsRectLayout::SetPivotAndAnchors(RectLayout* trans, const Vector2& aVec) {
    if (!trans) return;
    trans->SetPivot(aVec);
    trans->SetAnchorMin(aVec);
    trans->SetAnchorMax(aVec);
}

Vector2 ExtensionsRectLayout::GetSize(RectLayout* trans) { return trans ? SizeOf(*trans) : Vector2(); }

float ExtensionsRectLayout::GetWidth(RectLayout* trans) { return GetSize(trans).x; }

float ExtensionsRectLayout::GetHeight(RectLayout* trans) { return GetSize(trans).y; }

// Width divided by height, or 0 for a rectangle without height.
float ExtensionsRectLayout::GetAspect(RectLayout* trans) {
    const Vector2 size = GetSize(trans);
    return DivideOrZero(size.x, size.y);
}

// The local position is that of the pivot, so no correction for the size is needed, unlike in the
// corner setters below.
void ExtensionsRectLayout::SetPositionOfPivot(RectLayout* trans, const Vector2& newPos) {
    if (trans) SetLayoutLocalXY(trans, newPos.x, newPos.y);
}

void ExtensionsRectLayout::SetLeftBottomPosition(RectLayout* trans, const Vector2& newPos) {
    if (!trans) return;
    const Vector2 size = SizeOf(*trans);
    // The pivot lies pivot × size to the right of and above this corner: to put the left edge of a
    // rectangle 200 wide with pivot 0.5 at x = 10, the pivot goes to 110.
    SetLayoutLocalXY(trans, newPos.x + trans->pivot().x * size.x, newPos.y + trans->pivot().y * size.y);
}

void ExtensionsRectLayout::SetLeftTopPosition(RectLayout* trans, const Vector2& newPos) {
    if (!trans) return;
    const Vector2 size = SizeOf(*trans);
    // Measured from the top, the pivot lies (1 - pivot) × height lower: with height 100, pivot
    // 0.25 and the top wanted at 0, it goes to -75.
    SetLayoutLocalXY(trans, newPos.x + trans->pivot().x * size.x, newPos.y - (1 - trans->pivot().y) * size.y);
}

void ExtensionsRectLayout::SetRightBottomPosition(RectLayout* trans, const Vector2& newPos) {
    if (!trans) return;
    const Vector2 size = SizeOf(*trans);
    // Measured from the right edge, the pivot lies (1 - pivot) × width to the left, while y is
    // counted up from the bottom.
    SetLayoutLocalXY(trans, newPos.x - (1 - trans->pivot().x) * size.x, newPos.y + trans->pivot().y * size.y);
}

void ExtensionsRectLayout::SetRightTopPosition(RectLayout* trans, const Vector2& newPos) {
    if (!trans) return;
    const Vector2 size = SizeOf(*trans);
    SetLayoutLocalXY(trans, newPos.x - (1 - trans->pivot().x) * size.x, newPos.y - (1 - trans->pivot().y) * size.y);
}

// Shares the change in size between the two offsets in proportion to the pivot, so the pivot stays
// where it is. Growing from 100 to 140 wide with pivot 0.25 moves the left edge by -10 and the
// right edge by +30. Working with the difference makes this hold for stretched anchors too.
void ExtensionsRectLayout::SetSize(RectLayout* trans, const Vector2& newSize) {
    if (!trans) return;
    const Vector2 d = newSize - SizeOf(*trans);
    const Vector2 pivot = trans->pivot();
    trans->SetOffsetMin(trans->offsetMin() - Vector2::Scale(pivot, d));
    trans->SetOffsetMax(trans->offsetMax() + Vector2::Scale(Vector2::one() - pivot, d));
}

void ExtensionsRectLayout::SetWidth(RectLayout* trans, float newSize) {
    // Passing the present height back makes the vertical difference 0, so only the width changes.
    if (trans) SetSize(trans, {newSize, GetHeight(trans)});
}

void ExtensionsRectLayout::SetHeight(RectLayout* trans, float newSize) {
    if (trans) SetSize(trans, {GetWidth(trans), newSize});
}

void ExtensionsRectLayout::FitIntoParent(RectLayout* rT) {
    if (!rT) return;
    rT->SetAnchorMin({0, 0});
    rT->SetAnchorMax({1, 1});
    // Offsets are distances from the anchors, so zero on both sides puts the edges exactly on the
    // parent's and keeps them there when the parent is resized.
    rT->SetOffsetMin({0, 0});
    rT->SetOffsetMax({0, 0});
}

}  // namespace Framework::UI
