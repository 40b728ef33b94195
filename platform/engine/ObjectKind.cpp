/*
 * Tests the object's dynamic type against the class behind the requested kind, so an instance of a
 * derived class matches as well.
 */
#include "platform/engine/ObjectKind.h"

#include "platform/engine/AudioClip.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"

namespace Engine {

bool IsOfKind(const Object* object, ObjectKind kind) {
    // Must come before the switch, since kind Object accepts whatever pointer gets past this
    // check.
    if (object == nullptr) return false;
    switch (kind) {
        case ObjectKind::Object: return true;
        case ObjectKind::GameObject: return dynamic_cast<const GameObject*>(object) != nullptr;
        case ObjectKind::Texture2D: return dynamic_cast<const Texture2D*>(object) != nullptr;
        case ObjectKind::AudioClip: return dynamic_cast<const AudioClip*>(object) != nullptr;
        case ObjectKind::TextAsset: return dynamic_cast<const TextAsset*>(object) != nullptr;
        case ObjectKind::Font: return dynamic_cast<const Font*>(object) != nullptr;
        case ObjectKind::Material: return dynamic_cast<const Material*>(object) != nullptr;
    }
    // Reached only when kind holds a number outside the enum; such a kind matches nothing.
    return false;
}

}  // namespace Engine
