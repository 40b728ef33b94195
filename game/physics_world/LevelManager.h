#pragma once
// The level of the engine-physics match world, a scene singleton. It waits for the framework
// and puts the game in MENU, then reacts to the game state: at INTRO it resets the death
// count and places the main player and the bot inmates on the player points, the loot boxes
// (drawn by weight, each coming back after it is opened) and the weapon pickups on theirs,
// and marks the props that drop a token; while GAMEPLAY lasts it sends cop waves every
// copsWavesInterval seconds, topping the living cops up to the curve's target plus the
// capped dead-inmate bonus, all at one free cop point; any other state stops the waves.
// A missing group or main player at INTRO, or waves without cop points, are logged and
// that step places nobody. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStates.h"
#include "game/physics_world/Destructible.h"
#include "game/physics_world/Escape.h"
#include "game/physics_world/Pickup.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"
#include "platform/engine/Vector2.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game::PhysicsWorld {

class LevelManager : public Framework::MonoSingleton<LevelManager> {
public:
    // The editor's view: the objects' money as range sliders (1 to 50, 10 to 100).
    static void Reflect(Framework::TypeBuilder<LevelManager>& t);

    static constexpr const char* LogId = "LevelManager";
    static constexpr Engine::Vector2 DefaultBaseObjectMoney{5, 8};

    Engine::TransformHandle pickupsContainer;
    std::vector<Engine::Handle<Pickup>> pickups;
    std::vector<Engine::Handle<Escape>> escapes;
    Engine::Vector2 baseObjectMoney = DefaultBaseObjectMoney;
    Engine::Vector2 rareObjectMoney{25, 33};
    Engine::AnimationCurve numberOfCopsByTime;
    float copsWavesInterval = 15;
    std::int32_t maxCops = 10;
    std::int32_t numberOfDeadInmates = 0;
    std::string FXForRareObjects = "Shinny";
    Engine::RoutineHandle spawnCopRoutine;
    std::vector<Engine::Handle<Destructible>> rareDestructibles;

    // Raised for each cop wave that placed cops, with the wave's size (a read-out for tools).
    Framework::HandlerList<std::int32_t> onCopsSpawned;

    void RegisterPickup(Pickup* pickup);
    void UnRegisterPickup(Pickup* pickup);
    void OnGameStateChanged(GAMESTATES gameState, GAMESTATES_INFO info);
    void OnActorDied(Actor* dead, Actor* killer);
    Engine::Routine SpawnCopsTimed();
    // The size of the next wave for the elapsed match fraction t (see the header comment).
    std::int32_t CopWaveSize(float t) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRoutine();
    void PlaceAtIntro();
    void PlacePlayers();
    void PlaceLootBoxes();
    void PlaceWeaponPickups();
    void ChooseTokenProps();
    void SpawnCopWave();

    GameManager::OnGameStateChangedHandler _onGameState;
    Framework::Handler<Actor*, Actor*> _onDied;
};

}  // namespace Game::PhysicsWorld
