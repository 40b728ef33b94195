// Hiding an actor out of the main player's sight: its own objects and its weapon's, and the
// room test that decides it.

#include <algorithm>

#include "game/physics_world/Actor.h"

namespace Game::PhysicsWorld {

namespace {

void Show(const std::vector<Engine::Handle<Engine::GameObject>>& objects, bool show) {
    for (const Engine::Handle<Engine::GameObject>& handle : objects)
        if (Engine::GameObject* o = handle.Get()) o->SetActive(show);
}

}  // namespace

void Actor::SwitchVisibility(bool show) {
    if (show == visible) return;
    Show(toHide, show);
    if (const Weapon* w = weaponInHand.Get()) Show(w->toHide, show);
    visible = show;
}

bool Actor::RoomIntersect(const std::vector<Engine::Handle<Room>>& mine, const std::vector<Engine::Handle<Room>>& others) {
    return std::any_of(mine.begin(), mine.end(), [&others](const Engine::Handle<Room>& room) {
        return room.Get() != nullptr && std::find(others.begin(), others.end(), room) != others.end();
    });
}

}  // namespace Game::PhysicsWorld
