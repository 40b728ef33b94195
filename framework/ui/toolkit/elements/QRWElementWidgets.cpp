// The element's widget sync (what a layout pass pushes into the scene object and the widget
// kit), its touch collider and stretch component, and the depths of its widgets.
#include <algorithm>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Rounding.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/StretchComponent.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetKit.h"

namespace Framework::QuorWin {

// Without a scene object only the dimensions are refreshed. The collider is sized after
// ResetDimensions because it uses localWidth and localHeight, which must be current by then.
void QRWElement::ResetWidgetParams() {
    Engine::GameObject* o = SceneObject();
    // The kit is called only when the state really differs, so a layout pass that changes nothing
    // does not toggle the object.
    if (o && o->activeSelf() != _visible) Widgets::WidgetKit::SetActive(o, _visible);
    ResetDimensions();
    if (!o) return;
    Engine::Transform* t = o->transform();
    t->SetLocalEulerAngles({XRotation, YRotation, ZRotation});
    ResizeBy(localScaleX, localScaleY);
    // The touch area is the layout size scaled by TouchTolerance: a width of 100 with a tolerance
    // of 1.2 gives 120. The collider keeps its own z size.
    if (Engine::BoxCollider* c = Collider())
        c->SetSize({localWidth * TouchTolerance, TouchTolerance * localHeight, c->size().z});
    // Skipped during an animation, so a layout pass does not pull a moving element back to its
    // layout position. The current z is kept.
    if (t->parent() && !_isAnimating) t->SetLocalPosition({localPosX, localPosY, t->localPosition().z});
    ManageEnabled();
}

// The local values are refreshed before anything is pushed to the widget or panel. An element may
// have either, both or neither, and each is handled on its own.
void QRWElement::ResetDimensions() {
    needLocalUpdate = true;
    UpdateLocalRenderingInfo();
    if (Widgets::Widget* w = Widget()) {
        if (Color && !Color->empty()) w->SetColor(QRWUtils::ColorFromString(Color, _opacity));
        // Set even when there is no colour string, so opacity reaches a widget that keeps its own
        // colour.
        w->SetAlpha(_opacity);
        // An anchored axis is left alone because its anchors determine that size. The widget takes
        // whole units, cut toward zero, so 99.9 becomes 99, while the panel below gets the
        // untruncated size.
        if (!w->isAnchoredHorizontally()) w->SetWidth(Base::TruncateToInt(localWidth));
        if (!w->isAnchoredVertically()) w->SetHeight(Base::TruncateToInt(localHeight));
    }
    if (Widgets::Panel* p = _panel.Get()) {
        p->SetAlpha(_opacity);
        p->SetRect(0, 0, localWidth, localHeight);
    }
}

void QRWElement::AddBoxCollider() {
    if (Collider()) return;
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    Engine::BoxCollider* c = o->AddComponent<Engine::BoxCollider>();
    _collider = Engine::MakeHandle(c);
    c->SetSize({localWidth * TouchTolerance, TouchTolerance * localHeight, c->size().z});
}

void QRWElement::RemoveBoxCollider() {
    if (Engine::BoxCollider* c = Collider()) Engine::Object::Destroy(c);
    // Cleared even when the collider was already gone, so AddBoxCollider can make a new one.
    _collider = nullptr;
}

// The id is kept even before the scene object exists; the component is then left to a later
// CreateStretchComponent call.
void QRWElement::SetStretchId(std::optional<std::string> value) {
    _stretchId = std::move(value);
    if (SceneObject()) CreateStretchComponent();
}

// Brings the component in line with the id: a null or empty id removes an existing one, a
// non-empty id adds a missing one, and otherwise nothing is added or removed. Repeated calls
// therefore do not stack components.
void QRWElement::CreateStretchComponent() {
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    Widgets::StretchComponent* c = o->GetComponent<Widgets::StretchComponent>();
    const bool wanted = _stretchId && !_stretchId->empty();
    if (c && !wanted) {
        Engine::Object::Destroy(c);
        _stretchComponent = nullptr;
    } else if (!c && wanted) {
        _stretchComponent = Engine::MakeHandle(o->AddComponent<Widgets::StretchComponent>());
    }
    if (Widgets::StretchComponent* held = _stretchComponent.Get()) held->SetOwner(this);
}

// The id names an element below this one, searched at every depth. If it is not found, the
// component keeps its earlier settings.
void QRWElement::UpdateStretch() {
    Widgets::StretchComponent* c = _stretchComponent.Get();
    if (!c || !_stretchId) return;
    std::shared_ptr<QRWElement> target = FindChild(*_stretchId, true);
    if (!target) return;
    c->SetBorderPadding({static_cast<float>(BorderXPadding), static_cast<float>(BorderYPadding)});
    c->SetContainer(target->SceneObject());
    c->SetRunOnlyOnce(false);
    c->SetStyle(QRWUtils::ConvertStretch(StretchStyle));
}

// Records the depths that RecalculateDepth later adds to, so it has to run while the widgets still
// carry their own values; run after a recalculation, it would record shifted ones.
// PrefabDepthOffset ends one above the highest depth and never below 1: depths 0 and 3 give 4, a
// lone -5 gives 1.
void QRWElement::CopyPrefabOriginalDepth() {
    PrefabDepthOffset = 1;
    _prefabOriginalDepth.clear();
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    for (Widgets::Widget* w : o->GetComponentsInChildren<Widgets::Widget>(true)) {
        _prefabOriginalDepth.emplace_back(Engine::MakeHandle(w), w->depth());
        PrefabDepthOffset = std::max(PrefabDepthOffset, w->depth() + 1);
    }
}

// Widgets destroyed since the copy are skipped, as their handles yield null.
void QRWElement::RestorePrefabOriginalDepth() {
    for (const auto& [handle, depth] : _prefabOriginalDepth)
        if (Widgets::Widget* w = handle.Get()) w->SetDepth(depth);
}

void QRWElement::RecalculateDepth() {
    if (IgnoreDepth) return;
    int a;
    if (QRWContainer* parent = _parent) {
        const int i = parent->IndexOf(this);
        // A first child has index 0, so under a parent whose MaxChildDepth is 4 it starts at 5,
        // above everything counted there so far.
        Depth = i + parent->MaxChildDepth + 1;
        if (i > 0) {
            const QRWElement& prev = *parent->Children()[static_cast<std::size_t>(i - 1)];
            const auto* prevContainer = dynamic_cast<const QRWContainer*>(&prev);
            if (prevContainer && Depth < prevContainer->MaxChildDepth + 1) {
                Depth = prevContainer->MaxChildDepth + 1;
            } else {
                Depth = prev.Depth + 1;
            }
        }
        a = Depth;
    } else {
        a = Depth;
    }
    for (const auto& [handle, depth] : _prefabOriginalDepth) {
        if (Widgets::Widget* w = handle.Get()) {
            // Added to the recorded depth, not the current one, so repeated runs do not pile up.
            // With recorded depths 0 and 2 and Depth 5, the widgets get 5 and 7, and `a` ends at
            // 7.
            w->SetDepth(depth + Depth);
            a = std::max(a, w->depth());
        }
    }
    // The container's own maximum is overwritten and may drop, while its ancestors' are only
    // raised. Children recalculated afterwards build on this value, so a container must come
    // before its children.
    if (auto* self = dynamic_cast<QRWContainer*>(this)) self->MaxChildDepth = a;
    for (QRWContainer* p = _parent; p; p = p->Parent())
        if (p->MaxChildDepth < a) p->MaxChildDepth = a;
    if (std::shared_ptr<QRWContainer> root = RootWindow())
        if (root->MaxChildDepth < a) root->MaxChildDepth = a;
}

// Computed from the recorded depth, not read from the widget: recorded 2 with Depth 5 gives 7. An
// element with no widget, or one whose widget was not recorded, gives plain Depth.
int QRWElement::ParentMaxDepth() const {
    Widgets::Widget* w = Widget();
    if (!w) return Depth;
    for (const auto& [handle, depth] : _prefabOriginalDepth)
        if (handle.Get() == w) return depth + Depth;
    return Depth;
}

}  // namespace Framework::QuorWin
