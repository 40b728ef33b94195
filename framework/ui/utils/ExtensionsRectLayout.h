#pragma once
// Reading and placing the engine's rect layouts (the rectangle-based UI beside the widget kit
// the window toolkit draws on): the layout surface above a rect layout, positions carried
// through the hierarchy, normalised and absolute points, corner placement and resizing around
// the pivot. Sizes and rectangles are those of RectLayout::rect.
//
// A null rect layout makes a setter do nothing and a reader answer nullptr or zero; so does a
// rectangle of zero width or height along the axis that divides by it.

namespace Engine {
class Component;
class GameObject;
class LayoutSurface;
class RectLayout;
struct Vector2;
struct Vector3;
}  // namespace Engine

namespace Framework::UI {

class ExtensionsRectLayout {
public:
    using RectLayout = Engine::RectLayout;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // The first layout surface on trans's object or, moving up, on its ancestors.
    static Engine::LayoutSurface* GetLayoutSurface(RectLayout* trans);
    // The rect layout beside that surface.
    static RectLayout* GetLayoutSurfaceRect(RectLayout* child);
    // rT's pivot in the space of the topmost rect layout of its chain of rect-layout parents:
    // from the top down, each anchored position plus the pivot's point of its anchors' span
    // of the rectangle above (the topmost adds its anchored position alone).
    static Vector2 GetSurfacePosition(RectLayout* rT);
    // The parent's pivot (moved by its anchored position when the parent has a parent itself)
    // in rT's rectangle, normalised from rT's minimum anchor; rT's own pivot without a parent
    // rect layout. With debug every term goes to the engine's log.
    static Vector2 GetParentPivotInsideMyRect(RectLayout* rT, bool debug = false);
    // The pointer's viewport point (main camera) times the surface's size; zero without
    // camera or surface.
    static Vector2 GetMousePositionInSurface(RectLayout* rT);
    // NormalizedToPosition of the parent's rect layout at rT's minimum / maximum anchor, z 0.
    static Vector3 GetAnchorMinPosition(RectLayout* rT);
    static Vector3 GetAnchorMaxPosition(RectLayout* rT);
    // The world position plus the rectangle's point at normalizedPosition.
    static Vector2 NormalizedToPosition(RectLayout* rT, const Vector2& normalizedPosition);
    // (position − (world position − half the size delta)) over the rectangle's size; z kept.
    static Vector3 PositionToNormalized(RectLayout* rT, const Vector3& position);
    // (normalizedPointPosition − pivot) times the size delta.
    static Vector2 NormalizedPositionToLocalPosition(RectLayout* rT, const Vector2& normalizedPointPosition);
    // The rect layout of a live scene object (or of a component's object); nullptr for a null
    // or destroyed one and for a plain transform.
    static RectLayout* GetRectLayout(Engine::GameObject* g);
    static RectLayout* GetRectLayout(Engine::Component* g);

    static void SetDefaultScale(RectLayout* trans);
    // Pivot and both anchors.
    static void SetPivotAndAnchors(RectLayout* trans, const Vector2& aVec);
    static Vector2 GetSize(RectLayout* trans);
    static float GetWidth(RectLayout* trans);
    static float GetHeight(RectLayout* trans);
    static float GetAspect(RectLayout* trans);

    // The local position of the pivot (z kept), or of a corner of the rectangle.
    static void SetPositionOfPivot(RectLayout* trans, const Vector2& newPos);
    static void SetLeftBottomPosition(RectLayout* trans, const Vector2& newPos);
    static void SetLeftTopPosition(RectLayout* trans, const Vector2& newPos);
    static void SetRightBottomPosition(RectLayout* trans, const Vector2& newPos);
    static void SetRightTopPosition(RectLayout* trans, const Vector2& newPos);

    // Resizes the rectangle through its offsets; the pivot stays in place.
    static void SetSize(RectLayout* trans, const Vector2& newSize);
    static void SetWidth(RectLayout* trans, float newSize);
    static void SetHeight(RectLayout* trans, float newSize);
    // Anchors at the parent's corners and no offsets: the rectangle fills its parent.
    static void FitIntoParent(RectLayout* rT);
};

}  // namespace Framework::UI
