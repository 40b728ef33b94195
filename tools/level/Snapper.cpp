/*
 * Snaps an object, then walks down through its active children, changing each parent before its
 * own children.
 */
#include "tools/level/Snapper.h"

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/util/MathHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"

namespace LevelTools {

namespace {

void SnapOne(Engine::GameObject* object) {
    Engine::Transform* t = object->transform();
    // The value is relative to the parent, so a world position can stay fractional under a scaled
    // or rotated ancestor.
    t->SetLocalPosition(Framework::MathHelper::Round(t->localPosition(), 1));
    t->SetLocalRotation(Engine::Quaternion::identity());
    // Only children are tested, so the object that Snap starts from is changed even when it is
    // inactive.
    for (Engine::GameObject* child : object->children())
        if (child->activeInHierarchy()) SnapOne(child);
}

}  // namespace

void Snapper::Snap() { SnapOne(gameObject()); }

void Snapper::Reflect(Framework::TypeBuilder<Snapper>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    t.Name("LevelTools", "Snapper").Field("snap", &Snapper::snap).Attribute(Annotation<ButtonAttribute>("Snap", false));
}

}  // namespace LevelTools
