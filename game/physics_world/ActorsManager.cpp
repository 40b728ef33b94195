/*
 * Records the match's actors by type and answers who the main player is. RegisterActor fills the
 * lists, and readers go through handles, so a destroyed actor comes back as null. Game state
 * changes arrive through a handler held from Awake to OnDestroy. The lower libraries are given a
 * function instead of an actor, so each query looks up the current manager and its main player.
 */
#include "game/physics_world/ActorsManager.h"

#include "core/util/ContainerHelper.h"
#include "game/physics_world/Actor.h"
#include "platform/engine/Random.h"

namespace Game::PhysicsWorld {

void ActorsManager::Awake() {
    // The handler captures this, so OnDestroy must remove it; otherwise a later state change would
    // call into a destroyed manager.
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
}

void ActorsManager::OnDestroy() {
    GameManager::onGameStateChanged().Remove(_onGameState);
}

// Sorts by the type the actor has at this call, so type must be set beforehand. Registering again
// adds no second entry.
void ActorsManager::RegisterActor(Actor* actor) {
    if (actor == nullptr) return;
    using Framework::ContainerHelper;
    ContainerHelper::AddNoDouble(actors, Engine::Handle<Actor>(actor));
    if (actor->IsMainPlayer()) mainPlayer = Engine::Handle<Engine::Behaviour>(actor);
    const Engine::Handle<Engine::GameObject> object(actor->gameObject());
    if (actor->type == Actor::ACTOR_TYPES::INMATE) ContainerHelper::AddNoDouble(inmateGOs, object);
    if (actor->type == Actor::ACTOR_TYPES::COP) ContainerHelper::AddNoDouble(copGOs, object);
    ContainerHelper::AddNoDouble(actorGOs, object);
}

Actor* ActorsManager::PickRandomInmate() const {
    if (inmateGOs.empty()) return nullptr;
    // The upper bound is excluded: three entries draw an index from 0 to 2.
    const auto index = Engine::Random::Range(0, static_cast<std::int32_t>(inmateGOs.size()));
    const Engine::GameObject* object = inmateGOs[static_cast<std::size_t>(index)].Get();
    return object != nullptr ? object->GetComponent<Actor>() : nullptr;
}

Actor* ActorsManager::MainPlayerActor() const { return dynamic_cast<Actor*>(mainPlayer.Get()); }

void ActorsManager::ResetPlayerAsCop() {
    if (Actor* player = MainPlayerActor()) player->SetUpCopsRevive();
}

void ActorsManager::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info) {
    (void)info;
    if (state != GAMESTATES::MATCHMAKING) return;
    if (Actor* player = MainPlayerActor()) player->SetAlive(1);
}

// mainPlayer is kept as a Behaviour, so the cast crosses over to its IActor side; an empty handle
// passes through as null.
IActor* ActorsManager::MainPlayerActorOfScene() {
    ActorsManager* manager = Instance();
    return manager ? dynamic_cast<IActor*>(manager->mainPlayer.Get()) : nullptr;
}

}  // namespace Game::PhysicsWorld

namespace Game {

void RegisterPhysicsWorldModule() { MainPlayer::current.Register(&PhysicsWorld::ActorsManager::MainPlayerActorOfScene); }

}  // namespace Game
