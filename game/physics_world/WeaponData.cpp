// Bringing the weapons in hand that use a weapon data up to date.

#include "game/physics_world/WeaponData.h"

#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"

namespace Game::PhysicsWorld {

void WeaponData::UpdateAll() const {
    ActorsManager* manager = ActorsManager::Instance();
    if (manager == nullptr) return;
    for (const Engine::Handle<Actor>& entry : manager->actors) {
        Actor* a = entry.Get();
        Weapon* w = a != nullptr ? a->weaponInHand.Get() : nullptr;
        if (w != nullptr && w->data == this) w->UpdateData();
    }
}

}  // namespace Game::PhysicsWorld
