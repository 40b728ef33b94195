#pragma once
// The lines cellblock-world prints while it runs, one per event: game states, the placement
// at INTRO, each cop wave with its size, each death with its killer, each pickup, and the
// exits' departures (a death without killer in an exit). Each line starts with the match
// time in seconds. At the end, the match record.

#include <ostream>

#include "core/HandlerList.h"
#include "game/flow/GameManager.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/Pickup.h"

namespace WorldApp {

class WorldEvents {
public:
    explicit WorldEvents(std::ostream& out);
    ~WorldEvents();
    WorldEvents(const WorldEvents&) = delete;
    WorldEvents& operator=(const WorldEvents&) = delete;

    // Subscribes the level's wave read-out (the level exists once its scene is loaded).
    void FollowLevel();
    void PrintRecord() const;

private:
    std::ostream& Line() const;

    std::ostream& _out;
    Game::GameManager::OnGameStateChangedHandler _onState;
    Framework::Handler<Game::PhysicsWorld::Actor*, Game::PhysicsWorld::Actor*> _onDied;
    Framework::Handler<Game::PhysicsWorld::Pickup*, Game::PhysicsWorld::Actor*> _onPicked;
    Framework::Handler<std::int32_t> _onWave;
};

}  // namespace WorldApp
