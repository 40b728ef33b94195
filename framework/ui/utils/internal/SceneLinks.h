#pragma once
// Null-safe steps between an element, its scene object, the object's transform and its widget:
// each answers nullptr for a nullptr start.

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI::Internal {

inline Engine::Transform* TransformOf(Engine::GameObject* obj) { return obj ? obj->transform() : nullptr; }
inline Engine::Transform* TransformOf(const QuorWin::QRWElement* elt) {
    return TransformOf(elt ? elt->SceneObject() : nullptr);
}
inline Engine::Transform* TransformOf(::Widgets::Widget* w) { return w ? w->transform() : nullptr; }
inline Engine::GameObject* ObjectOf(Engine::Transform* t) { return t ? t->gameObject() : nullptr; }
inline Engine::GameObject* ObjectOf(::Widgets::Widget* w) { return w ? w->gameObject() : nullptr; }
inline ::Widgets::Widget* WidgetOn(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<::Widgets::Widget>() : nullptr;
}
inline ::Widgets::Widget* WidgetOn(const QuorWin::QRWElement* elt) {
    return WidgetOn(elt ? elt->SceneObject() : nullptr);
}

}  // namespace Framework::UI::Internal
