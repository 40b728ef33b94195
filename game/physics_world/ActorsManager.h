#pragma once
// The registry of the engine-physics match world's actors, a scene singleton of a level that
// holds that world (the game's scenes hold none yet). Its main player is the local user's
// actor, a behaviour of that world that implements IActor; none until actors register.
// RegisterPhysicsWorldModule makes it the main player the lower libraries read
// (MainPlayer::Get): none without a manager in the scene, or without a main player.

#include "core/MonoSingleton.h"
#include "game/flow/common/MainPlayer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Game {

class ActorsManager : public Framework::MonoSingleton<ActorsManager> {
public:
    Engine::Handle<Engine::Behaviour> mainPlayer;

    // The scene's main player as an actor; null without a manager or a main player.
    static IActor* MainPlayerActor();
};

// Registers the main player with the lower libraries. Called once at start-up.
void RegisterPhysicsWorldModule();

}  // namespace Game
