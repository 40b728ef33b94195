#pragma once
// An escape exit of the engine-physics match world, on the object of its trigger volume. It
// lists itself with the level while it lives. SetPrice shows the price and lights the lamps
// good or bad for the main player's money.
//
// The main player as an inmate entering with at least the price starts a countdown of
// extractionDelay seconds of fixed steps (the ring empties as it runs, the text shows the
// seconds left); at its end the match record takes his money after the price and his tokens,
// and in GAMEPLAY the game ends with VICTORY, or COP_VICTORY when he is a cop by then. With
// less money he gets a full red ring. Any other actor (a cop main player too) with the price
// leaves the match extractionDelay seconds later unless it steps out before; one pending
// departure per actor (entering again keeps it), dropped once it has run. The main player
// leaving stops his countdown and shows the price again. Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/physics_world/Actor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game::PhysicsWorld {

class Escape : public Engine::Behaviour {
public:
    Engine::RoutineHandle mainPlayerExtractRoutine;
    Engine::Handle<Engine::UI::Image> fill;
    std::vector<Engine::Handle<Engine::Renderer>> lights;
    Engine::Handle<Engine::UI::Text> text;
    std::int32_t price = 100;
    float extractionDelay = 10;
    Engine::Color goodColor{0, 1, 0, 1};
    Engine::Color badColor{1, 0, 0, 1};
    Engine::Handle<Engine::Material> goodMat;
    Engine::Handle<Engine::Material> badMat;
    // Pending departures of other actors, by the id of their delayed call.
    std::vector<std::pair<Engine::Handle<Actor>, std::int64_t>> extractIDs;

    void SetPrice();
    Engine::Routine Extract();
    // The pending departure of the actor; null when none.
    const std::int64_t* PendingDeparture(const Actor* actor) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void SetRing(const Engine::Color* color, float amount);
    void ScheduleDeparture(Actor& actor);
    void DropDeparture(const Actor* actor, bool cancel);
};

}  // namespace Game::PhysicsWorld
