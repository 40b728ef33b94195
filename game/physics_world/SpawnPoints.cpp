/*
 * Collects the child transforms of a spawn group and picks the editor colour of a marker group by
 * its type.
 */
#include "game/physics_world/SpawnPoints.h"

namespace Game::PhysicsWorld {

std::vector<Engine::Transform*> SpawnPointsOf(const Engine::Behaviour& group, bool includeInactive) {
    std::vector<Engine::Transform*> points;
    const Engine::Transform* t = const_cast<Engine::Behaviour&>(group).transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* child = t->GetChild(i);
        // activeInHierarchy also depends on the parents, so an inactive group yields no points
        // unless includeInactive is set.
        if (includeInactive || child->gameObject()->activeInHierarchy()) points.push_back(child);
    }
    return points;
}

Engine::Color SpawnPoints::EditorColor() const {
    switch (spawnType) {
        case SPAWN_TYPE::INMATE: return PlayerSpawnPoints::EditorColor;
        case SPAWN_TYPE::COP: return {0, 0, 1, 0.75f};
        case SPAWN_TYPE::PICKUP: return PickupSpawnPoints::EditorColor;
        case SPAWN_TYPE::LOOTBOX: return LootBoxesSpawnPoints::EditorColor;
    }
    // Reached only when spawnType holds a number outside the enum.
    return PlayerSpawnPoints::EditorColor;
}

}  // namespace Game::PhysicsWorld
