#include "game/physics_world/ActorsManager.h"

namespace Game {

IActor* ActorsManager::MainPlayerActor() {
    ActorsManager* manager = Instance();
    return manager ? dynamic_cast<IActor*>(manager->mainPlayer.Get()) : nullptr;
}

void RegisterPhysicsWorldModule() { MainPlayer::current.Register(&ActorsManager::MainPlayerActor); }

}  // namespace Game
