// Bringing the weapons in hand that use a weapon data up to date.

#include "game/physics_world/WeaponData.h"

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHideAttribute.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"

namespace Game::PhysicsWorld {

// Compares by identity, not by content: a weapon holding another WeaponData with equal values is
// left alone. Nothing is stored on the data itself, which is why the method can be const.
void WeaponData::UpdateAll() const {
    ActorsManager* manager = ActorsManager::Instance();
    // Without a manager there are no registered actors, so the call does nothing.
    if (manager == nullptr) return;
    for (const Engine::Handle<Actor>& entry : manager->actors) {
        Actor* a = entry.Get();
        // An actor whose handle is empty and an actor with no weapon in hand both end up as a null
        // weapon, and the test below skips them.
        Weapon* w = a != nullptr ? a->weaponInHand.Get() : nullptr;
        if (w != nullptr && w->data == this) w->UpdateData();
    }
}

void WeaponData::Reflect(Framework::TypeBuilder<WeaponData>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    using Framework::Diagnostics::ConditionalHideAttribute;
    // Each Attribute belongs to the Field before it, so keep the pairs together when adding
    // fields. The extra true on startAmmo flips its condition, hiding it while unlimitedAmmo is
    // set.
    t.Name("Game.PhysicsWorld", "WeaponData")
        .Field("fireRate", &WeaponData::fireRate)
        .Field("useVariableFireRate", &WeaponData::useVariableFireRate)
        .Field("fireRateInterval", &WeaponData::fireRateInterval)
        .Attribute(Annotation<ConditionalHideAttribute>("useVariableFireRate", true))
        .Field("variableFireRateIncrementPerShot", &WeaponData::variableFireRateIncrementPerShot)
        .Attribute(Annotation<ConditionalHideAttribute>("useVariableFireRate", true))
        .Field("unlimitedAmmo", &WeaponData::unlimitedAmmo)
        .Field("startAmmo", &WeaponData::startAmmo)
        .Attribute(Annotation<ConditionalHideAttribute>("unlimitedAmmo", true, true))
        .Field("reloadTime", &WeaponData::reloadTime)
        .Field("updateAllAssociatedWeapons", &WeaponData::updateAllAssociatedWeapons)
        .Attribute(Annotation<ButtonAttribute>("UpdateAll", false));
}

}  // namespace Game::PhysicsWorld
