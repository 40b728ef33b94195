#pragma once
// The registry of the engine-physics match world's actors, a scene singleton of a level that
// holds that world. It knows every actor that came alive in the scene (each once, never
// removed: entries of actors or objects destroyed since read as absent through their
// handles), the last registered main player, and the scene's templates and weapons for new
// inmates and cops. When matchmaking starts it brings the main player back alive at full HP.
//
// RegisterPhysicsWorldModule makes its main player the one the lower libraries read
// (MainPlayer::Get): none without a manager in the scene, or without a main player.

#include <vector>

#include "core/MonoSingleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStates.h"
#include "game/common/MainPlayer.h"
#include "game/physics_world/Weapon.h"
#include "game/progression/CharacterData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Game::PhysicsWorld {

class Actor;

class ActorsManager : public Framework::MonoSingleton<ActorsManager> {
public:
    std::vector<Engine::Handle<Actor>> actors;
    // The last registered actor driven by the local user (an actor of this world).
    Engine::Handle<Engine::Behaviour> mainPlayer;
    // The objects of the actors registered as inmates, as cops, and of all of them.
    std::vector<Engine::Handle<Engine::GameObject>> inmateGOs;
    std::vector<Engine::Handle<Engine::GameObject>> copGOs;
    std::vector<Engine::Handle<Engine::GameObject>> actorGOs;
    std::vector<Engine::Handle<Weapon>> defaultInmateWeapon;
    // The weapon templates a main player revived as a cop receives, in order.
    std::vector<Engine::Handle<Weapon>> defaultCopWeapon;
    Engine::Handle<Engine::GameObject> inmateTemplate;
    Engine::Handle<Engine::GameObject> copTemplate;
    // The cop character chosen for the main player at his last revival as a cop.
    CharacterStruct copData;

    // Adds the actor and its object to the lists that do not hold them yet; the main player
    // becomes mainPlayer. Null does nothing.
    void RegisterActor(Actor* actor);
    void UnregisterActor(Actor* actor) { (void)actor; }
    // The actor of an entry of inmateGOs drawn uniformly; null when there is none or the
    // drawn entry was destroyed.
    Actor* PickRandomInmate() const;
    // The main player comes back as a cop; nothing without one.
    void ResetPlayerAsCop();
    // MATCHMAKING: the main player, when there is one, comes alive at full HP.
    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);
    // The main player as an actor of this world; null when none or gone.
    Actor* MainPlayerActor() const;

    // The scene's main player as an actor; null without a manager or a main player.
    static IActor* MainPlayerActorOfScene();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameManager::OnGameStateChangedHandler _onGameState;
};

}  // namespace Game::PhysicsWorld

namespace Game {

// Registers the main player with the lower libraries. Called once at start-up.
void RegisterPhysicsWorldModule();

}  // namespace Game
