// State and geometry: visibility, enabled state, position, size, margins, scale, rotation,
// opacity and depth.

#include <memory>

#include "framework/ui/screens/UIProcess.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "framework/ui/utils/internal/SceneLinks.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI {

using Internal::ObjectOf;
using Internal::TransformOf;
using Internal::WidgetOn;
using QuorWin::AnchorBitfield;
using QuorWin::HasFlag;

namespace {

void SetLocalX(Engine::Transform* t, float x) {
    if (!t) return;
    // The position can only be written as a whole, so it is read first to keep the other axes.
    Engine::Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}
void SetLocalY(Engine::Transform* t, float y) {
    if (!t) return;
    Engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}
void SetLocalXY(Engine::Transform* t, float x, float y) {
    if (!t) return;
    Engine::Vector3 p = t->localPosition();
    // Both axes go out in one write, which leaves z as it was.
    p.x = x, p.y = y;
    t->SetLocalPosition(p);
}

// The margins follow a move of d along x (y grows upwards: the top margin shrinks).
void MoveMarginsX(QuorWin::QRWElement& e, float d) {
    // Only the margins on anchored sides follow. A move of 10 to the right turns a left margin of
    // 20 into 30 and a right margin of 50 into 40, so the sum of both stays the same.
    const bool left = HasFlag(e.Anchor, AnchorBitfield::Left), right = HasFlag(e.Anchor, AnchorBitfield::Right);
    if (right) e.RightMargin -= d;
    if (left) e.LeftMargin += d;
}
void MoveMarginsY(QuorWin::QRWElement& e, float d) {
    // A move up by 5 takes a top margin from 12 to 7 and a bottom margin from 8 to 13.
    const bool top = HasFlag(e.Anchor, AnchorBitfield::Top), bottom = HasFlag(e.Anchor, AnchorBitfield::Bottom);
    if (top) e.TopMargin -= d;
    if (bottom) e.BottomMargin += d;
}

// Half of the growth h: from both margins of a stretching axis, else the centre moves so
// that the anchored edge stays.
void GrowAlong(bool low, bool high, float h, float& lowMargin, float& highMargin, float& centre) {
    // Going from 100 to 140 gives h = 20. With both sides anchored, each margin loses 20 and the
    // centre stays. With only the low side, a centre at 50 moves to 70, so the low edge stays at
    // 0. With only the high side the centre moves back by 20. With neither, nothing changes and
    // the growth spreads around the centre.
    if (low && high) {
        highMargin -= h;
        lowMargin -= h;
    } else if (low) {
        centre += h;
    } else if (high) {
        centre -= h;
    }
}

// A null width or height means that this dimension is kept, which lets one function serve the
// width, height and size setters.
void ResizeWidget(::Widgets::Widget* w, const float* width, const float* height) {
    if (!w) return;
    // The widget takes whole units and the fraction is cut off, while the collider keeps it: 99.6
    // gives a widget of 99 and a collider of 99.6.
    if (width) w->SetWidth(static_cast<int>(*width));
    if (height) w->SetHeight(static_cast<int>(*height));
    Engine::GameObject* o = w->gameObject();
    auto* collider = o ? o->GetComponent<Engine::BoxCollider>() : nullptr;
    if (!collider) return;
    const Engine::Vector3& old = collider->size();
    // The collider follows the widget so that the touch area matches what is shown. Its depth is
    // set to 0 each time, whatever it was before.
    collider->SetSize({width ? *width : old.x, height ? *height : old.y, 0});
}

void NotifyScrollArea(QuorWin::QRWElement& elt) {
    // Only scroll areas ask for the full update; for other elements this does nothing.
    if (!dynamic_cast<QuorWin::QRWScrollArea*>(&elt)) return;
    if (UIProcess* process = UIProcess::Instance()) process->NotifyElementNeedsFullUpdate(elt.shared_from_this());
}

void SetAngles(Engine::Transform* t, float x, float y, float z) {
    if (t) t->SetLocalEulerAngles({x, y, z});
}
// Writes all three angles from the element's fields, so a caller must store the new angle there
// first.
void WriteRotation(QuorWin::QRWElement& e) { SetAngles(TransformOf(&e), e.XRotation, e.YRotation, e.ZRotation); }

}  // namespace

// ---- Visibility and enabled state ------------------------------------------------------------

void UIUtils::SetVisible(QRWElement* elt, bool visible) {
    if (elt) elt->SetVisible(visible);
}
void UIUtils::SetVisible(GameObject* obj, bool visible) {
    if (obj) obj->SetActive(visible);
}
void UIUtils::SetVisible(Transform* t, bool visible) { SetVisible(ObjectOf(t), visible); }
void UIUtils::SetVisible(Widget* w, bool visible) { SetVisible(ObjectOf(w), visible); }

void UIUtils::SetEnabled(QRWElement* elt, bool enabled) {
    if (!elt) return;
    elt->SetEnabled(enabled);
    // Runs after the state has been set, so the widgets are refreshed with the new value.
    elt->UpdateWidgets();
}
void UIUtils::SetEnabled(GameObject* obj, bool enabled) {
    // Only a button on the object itself reacts; its children aren't searched, and an object
    // without one is left as it is.
    if (auto* button = obj ? obj->GetComponent<::Widgets::Button>() : nullptr) button->SetIsEnabled(enabled);
}
void UIUtils::SetEnabled(Transform* t, bool enabled) { SetEnabled(ObjectOf(t), enabled); }
void UIUtils::SetEnabled(Widget* w, bool enabled) { SetEnabled(ObjectOf(w), enabled); }

// ---- Position --------------------------------------------------------------------------------

void UIUtils::SetX(QRWElement* elt, float val) {
    if (!elt) return;
    // Must come before X is overwritten: the distance is measured from the old X and would
    // otherwise be 0, leaving the margins behind.
    MoveMarginsX(*elt, val - elt->X);
    elt->X = val;
    // The transform moves at once, without waiting for the update requested on the next line.
    SetLocalX(TransformOf(elt), val);
    elt->MarkUpdatedNeeded();
}
// Scene objects, transforms and widgets carry no layout fields here, so these overloads change
// just the local position.
void UIUtils::SetX(GameObject* obj, float val) { SetLocalX(TransformOf(obj), val); }
void UIUtils::SetX(Transform* t, float val) { SetLocalX(t, val); }
void UIUtils::SetX(Widget* w, float val) { SetLocalX(TransformOf(w), val); }

void UIUtils::SetY(QRWElement* elt, float val) {
    if (!elt) return;
    MoveMarginsY(*elt, val - elt->Y);
    elt->Y = val;
    SetLocalY(TransformOf(elt), val);
    elt->MarkUpdatedNeeded();
}
void UIUtils::SetY(GameObject* obj, float val) { SetLocalY(TransformOf(obj), val); }
void UIUtils::SetY(Transform* t, float val) { SetLocalY(t, val); }
void UIUtils::SetY(Widget* w, float val) { SetLocalY(TransformOf(w), val); }

void UIUtils::SetPos(QRWElement* elt, float x, float y) {
    if (!elt) return;
    // Each axis adjusts its margins before its field is stored, for the same reason as in SetX.
    // The transform is then written once for both.
    MoveMarginsX(*elt, x - elt->X);
    elt->X = x;
    MoveMarginsY(*elt, y - elt->Y);
    elt->Y = y;
    SetLocalXY(TransformOf(elt), x, y);
    elt->MarkUpdatedNeeded();
}
void UIUtils::SetPos(GameObject* obj, float x, float y) { SetLocalXY(TransformOf(obj), x, y); }
void UIUtils::SetPos(Transform* t, float x, float y) { SetLocalXY(t, x, y); }

void UIUtils::SetPos(QRWElement* elt, const Engine::Vector3& pos) {
    if (!elt) return;
    // z goes to the transform only, as the element stores just x and y here. An element without a
    // transform still gets its fields set.
    if (Transform* t = TransformOf(elt)) t->SetLocalPosition(pos);
    elt->X = pos.x, elt->Y = pos.y;
    elt->MarkUpdatedNeeded();
}
void UIUtils::SetPos(GameObject* obj, const Engine::Vector3& pos) { SetPos(TransformOf(obj), pos); }
void UIUtils::SetPos(Transform* t, const Engine::Vector3& pos) {
    if (t) t->SetLocalPosition(pos);
}
void UIUtils::SetPos(QRWElement* elt, const Engine::Vector2& pos) {
    if (!elt) return;
    SetLocalXY(TransformOf(elt), pos.x, pos.y);
    elt->X = pos.x, elt->Y = pos.y;
    elt->MarkUpdatedNeeded();
}
void UIUtils::SetPos(GameObject* obj, const Engine::Vector2& pos) { SetLocalXY(TransformOf(obj), pos.x, pos.y); }
void UIUtils::SetPos(Transform* t, const Engine::Vector2& pos) { SetLocalXY(t, pos.x, pos.y); }

// Gives the position of item in the local space of from, so the rotation and scale of from count
// as well: with from at x = 100 and scaled by 2, an item at x = 140 is at 20. A zero vector also
// stands for a missing transform, so it doesn't prove that both are at the same place.
Engine::Vector2 UIUtils::GetRelativePos(QRWElement* item, QRWElement* from) {
    Transform* a = TransformOf(item);
    Transform* b = TransformOf(from);
    if (!a || !b) return Engine::Vector2::zero();
    const Engine::Vector3 p = b->InverseTransformPoint(a->position());
    return {p.x, p.y};
}

// ---- Size ------------------------------------------------------------------------------------

void UIUtils::SetWidth(QRWElement* elt, float val) {
    if (!elt) return;
    // Works from the old width, so it has to run before Width is stored. Left is the low side and
    // Right the high one, and the centre that may move is X.
    GrowAlong(HasFlag(elt->Anchor, AnchorBitfield::Left), HasFlag(elt->Anchor, AnchorBitfield::Right),
              (val - elt->Width) * 0.5f, elt->LeftMargin, elt->RightMargin, elt->X);
    ResizeWidget(WidgetOn(elt), &val, nullptr);
    elt->Width = val;
    elt->MarkUpdatedNeeded();
    // Comes last, so that the process is told about a scroll area whose fields already hold the
    // new size.
    NotifyScrollArea(*elt);
}
void UIUtils::SetWidth(GameObject* obj, float val) { ResizeWidget(WidgetOn(obj), &val, nullptr); }
void UIUtils::SetWidth(Transform* t, float val) { SetWidth(ObjectOf(t), val); }
void UIUtils::SetWidth(Widget* w, float val) { ResizeWidget(w, &val, nullptr); }

void UIUtils::SetHeight(QRWElement* elt, float val) {
    if (!elt) return;
    // Bottom is the low side because y grows upwards. An element anchored at the top that grows
    // from 40 to 60 has its centre lowered by 10, which keeps the top edge in place.
    GrowAlong(HasFlag(elt->Anchor, AnchorBitfield::Bottom), HasFlag(elt->Anchor, AnchorBitfield::Top),
              (val - elt->Height) * 0.5f, elt->BottomMargin, elt->TopMargin, elt->Y);
    ResizeWidget(WidgetOn(elt), nullptr, &val);
    elt->Height = val;
    elt->MarkUpdatedNeeded();
    NotifyScrollArea(*elt);
}
void UIUtils::SetHeight(GameObject* obj, float val) { ResizeWidget(WidgetOn(obj), nullptr, &val); }
void UIUtils::SetHeight(Transform* t, float val) { SetHeight(ObjectOf(t), val); }
void UIUtils::SetHeight(Widget* w, float val) { ResizeWidget(w, nullptr, &val); }

void UIUtils::SetSize(QRWElement* elt, float w, float h) {
    // The two calls are independent passes, so a scroll area notifies the UI process twice. The
    // widget overload below sets both dimensions in one go.
    SetWidth(elt, w);
    SetHeight(elt, h);
}
void UIUtils::SetSize(GameObject* obj, float w, float h) { SetSize(WidgetOn(obj), w, h); }
void UIUtils::SetSize(Transform* t, float w, float h) { SetSize(ObjectOf(t), w, h); }
void UIUtils::SetSize(Widget* widget, float w, float h) { ResizeWidget(widget, &w, &h); }

// ---- Margins ---------------------------------------------------------------------------------

namespace {

// The member pointer says which margin to write, so the four setters share one body. Unlike the
// position setters, which only mark the element, this also runs Update at once, after the mark has
// been set.
void SetMargin(QuorWin::QRWElement* elt, float QuorWin::QRWElement::*margin, float val) {
    if (!elt) return;
    elt->*margin = val;
    elt->MarkUpdatedNeeded();
    elt->Update();
}

}  // namespace

void UIUtils::SetLeftMargin(QRWElement* elt, float val) { SetMargin(elt, &QRWElement::LeftMargin, val); }
void UIUtils::SetRightMargin(QRWElement* elt, float val) { SetMargin(elt, &QRWElement::RightMargin, val); }
void UIUtils::SetTopMargin(QRWElement* elt, float val) { SetMargin(elt, &QRWElement::TopMargin, val); }
void UIUtils::SetBottomMargin(QRWElement* elt, float val) { SetMargin(elt, &QRWElement::BottomMargin, val); }
void UIUtils::SetLeftMargin(GameObject*, float) {}
void UIUtils::SetRightMargin(GameObject*, float) {}
void UIUtils::SetTopMargin(GameObject*, float) {}
void UIUtils::SetBottomMargin(GameObject*, float) {}

// ---- Scale and rotation ----------------------------------------------------------------------

void UIUtils::SetScale(QRWElement* elt, float val) {
    if (!elt) return;
    // The element stores a scale for x and y only; z goes to the transform alone. No update is
    // requested, as the transform is written directly.
    elt->XScale = elt->YScale = val;
    if (Transform* t = TransformOf(elt)) t->SetLocalScale({val, val, val});
}
void UIUtils::SetScale(GameObject* obj, float val) { SetScale(TransformOf(obj), val); }
void UIUtils::SetScale(Transform* t, float val) {
    if (t) t->SetLocalScale({val, val, val});
}
void UIUtils::SetScale(Widget* w, float val) { SetScale(TransformOf(w), val); }
void UIUtils::SetScale(QRWElement* elt, const Engine::Vector3& val) {
    if (!elt) return;
    elt->XScale = val.x, elt->YScale = val.y;
    if (Transform* t = TransformOf(elt)) t->SetLocalScale(val);
}

// Turns around z and resets x and y to 0. To keep the other two angles, use SetRotationZ.
void UIUtils::SetRotation(QRWElement* elt, float val) { SetRotationXYZ(elt, 0, 0, val); }
void UIUtils::SetRotation(GameObject* obj, float val) { SetAngles(TransformOf(obj), 0, 0, val); }
void UIUtils::SetRotation(Transform* t, float val) { SetAngles(t, 0, 0, val); }

void UIUtils::SetRotationXYZ(QRWElement* elt, float x, float y, float z) {
    if (!elt) return;
    // The fields are stored before WriteRotation, which reads its angles from them.
    elt->XRotation = x, elt->YRotation = y, elt->ZRotation = z;
    WriteRotation(*elt);
}
void UIUtils::SetRotationXYZ(GameObject* obj, float x, float y, float z) { SetAngles(TransformOf(obj), x, y, z); }
void UIUtils::SetRotationXYZ(Transform* t, float x, float y, float z) { SetAngles(t, x, y, z); }

namespace {

// One of the three angles of an element, the others kept.
void SetElementAngle(QuorWin::QRWElement* elt, float QuorWin::QRWElement::*angle, float val) {
    if (!elt) return;
    // The other two angles come from the element's fields, so angles written straight to its
    // transform are overwritten by this.
    elt->*angle = val;
    WriteRotation(*elt);
}
// One of the transform's current angles.
void SetTransformAngle(Engine::Transform* t, int axis, float val) {
    if (!t) return;
    // A bare transform has no stored fields, so the other two angles are read back from its
    // current rotation. Axis 0 is x, 1 is y, and other values select z.
    Engine::Vector3 a = t->localEulerAngles();
    (axis == 0 ? a.x : axis == 1 ? a.y : a.z) = val;
    t->SetLocalEulerAngles(a);
}

}  // namespace

void UIUtils::SetRotationX(QRWElement* elt, float val) { SetElementAngle(elt, &QRWElement::XRotation, val); }
void UIUtils::SetRotationX(GameObject* obj, float val) { SetTransformAngle(TransformOf(obj), 0, val); }
void UIUtils::SetRotationX(Transform* t, float val) { SetTransformAngle(t, 0, val); }
void UIUtils::SetRotationY(QRWElement* elt, float val) { SetElementAngle(elt, &QRWElement::YRotation, val); }
void UIUtils::SetRotationY(GameObject* obj, float val) { SetTransformAngle(TransformOf(obj), 1, val); }
void UIUtils::SetRotationY(Transform* t, float val) { SetTransformAngle(t, 1, val); }
void UIUtils::SetRotationZ(QRWElement* elt, float val) { SetElementAngle(elt, &QRWElement::ZRotation, val); }
void UIUtils::SetRotationZ(GameObject* obj, float val) { SetTransformAngle(TransformOf(obj), 2, val); }
void UIUtils::SetRotationZ(Transform* t, float val) { SetTransformAngle(t, 2, val); }

// ---- Opacity ---------------------------------------------------------------------------------

void UIUtils::SetOpacity(QRWElement* elt, float opacity) {
    if (!elt) return;
    // The element keeps the value, its widget gets the alpha at once, and UpdateWidgets runs last,
    // when both already agree.
    elt->SetOpacity(opacity);
    if (Widget* w = elt->Widget()) w->SetAlpha(opacity);
    elt->UpdateWidgets();
}
// Reaches only the widget found on the object; no element is informed, so an element's stored
// opacity isn't changed by this.
void UIUtils::SetOpacity(GameObject* obj, float opacity) { SetOpacity(WidgetOn(obj), opacity); }
void UIUtils::SetOpacity(Transform* t, float opacity) { SetOpacity(ObjectOf(t), opacity); }
void UIUtils::SetOpacity(Widget* w, float opacity) {
    if (w) w->SetAlpha(opacity);
}

// ---- Depth, name and measure -----------------------------------------------------------------

void UIUtils::BringToFront(QRWElement* elt) {
    if (!elt) return;
    // Set even when the element has no widget yet. Only this element's own widget gets the front
    // depth; those of its children aren't touched here.
    elt->IgnoreDepth = true;
    if (Widget* w = WidgetOn(elt)) w->SetDepth(frontDepth);
}

void UIUtils::RecalculateDepthRec(QRWElement* elt) {
    if (!elt) return;
    // The parent is recalculated before its children, and so on down the tree. Elements that
    // aren't containers end the recursion.
    elt->RecalculateDepth();
    if (auto* container = dynamic_cast<QuorWin::QRWContainer*>(elt))
        for (const auto& child : container->Children()) RecalculateDepthRec(child.get());
}

void UIUtils::SetName(QRWElement* elt, const std::string& newName) {
    // The name of an element is its id, so lookups by the old id no longer match it.
    if (elt) elt->SetId(newName);
}

// Measures the width as the camera shows it, in layout units, so scaling by ancestors is included,
// unlike in the Width field. Corners 0 and 2 are opposite ones: seen at 0.25 and 0.75 of the
// viewport in a layout 1000 wide, they give 500. The result is 0 without a widget, a window
// manager or a camera.
float UIUtils::GetRealWidth(QRWElement* elt) {
    Widget* w = elt ? elt->Widget() : nullptr;
    auto* manager = QuorWin::QRWWindowManager::Instance();
    Engine::Camera* camera = manager ? manager->Camera.Get() : nullptr;
    if (!w || !camera) return 0;
    const auto corners = w->worldCorners();
    const Engine::Vector3 bottomLeft = camera->WorldToViewportPoint(corners[0]);
    const Engine::Vector3 topRight = camera->WorldToViewportPoint(corners[2]);
    // Only the horizontal distance of the two corners counts, so for a rotated element this isn't
    // the length of its side.
    return (topRight.x - bottomLeft.x) * manager->LayoutSize().x;
}

}  // namespace Framework::UI
