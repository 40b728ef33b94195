#pragma once
// A room of the engine-physics match world, on the object of its trigger volume. Each entry
// of an actor's collider appends the room to the actor's rooms list and each exit removes one
// entry, so an actor with two colliders inside is listed twice and is out only when both
// left; the first entry and the last exit raise the static room events (with visibility on).
// A pickup entering the volume learns its room and is shown or hidden for the main player.
//
// At creation the room makes its static-batching root and follows the game state; at start
// its renderers share one copy of the first one's material (a room without renderers is
// logged and skips its material steps), the batching root's children are combined, a drawn
// share of its props becomes rare and the others get their money. Entering GAMEPLAY drops
// the rooms without the main player to initSat; as he moves, they fade (in over 1 s, out
// over 0.75 s). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStates.h"
#include "game/common/MainPlayer.h"
#include "game/physics_world/Destructible.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"
#include "platform/engine/Vector2.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game::PhysicsWorld {

class Actor;

class Room : public Engine::Behaviour, public IRoom {
public:
    // The editor's view: the rare objects' share as a range slider from 0 to 1.
    static void Reflect(Framework::TypeBuilder<Room>& t);

    static constexpr const char* LogId = "Room";
    static constexpr const char* SaturationProperty = "_Saturation";
    static constexpr float FadeInDuration = 1;
    static constexpr float FadeOutDuration = 0.75f;

    using OnPlayerRoomStatusHandler = Framework::Handler<Room*, Actor*>;
    static Framework::EventAccess<Room*, Actor*> onPlayerEnteredRoom() {
        return {EnteredList(), Framework::EventAccess<Room*, Actor*>::Adding::Combine};
    }
    static Framework::EventAccess<Room*, Actor*> onPlayerExitedRoom() {
        return {ExitedList(), Framework::EventAccess<Room*, Actor*>::Adding::Combine};
    }

    // An outdoor room.
    bool isOutside = false;
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    std::vector<Engine::TransformHandle> flaggedForStaticBatching;
    std::vector<Engine::Handle<Destructible>> destructibles;
    Engine::Vector2 rareObjectsRatio{0.1f, 0.2f};
    Engine::Handle<Engine::Material> matInstance;
    Engine::RoutineHandle matInterpRoutine;
    float renderersSat = 1;
    float initSat = 0.2f;
    Engine::Handle<Engine::GameObject> staticBatchingRoot;

    bool outside() const override { return isOutside; }

    void SetSat(float value);
    Engine::Routine MathInterpRoutine(float duration, float endValue);
    void OnGameStateChanged(GAMESTATES gameState, GAMESTATES_INFO info);
    // The level editor's estimate of the room's money and rare props (see the room's tests).
    std::string EditorReadout() const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    static Framework::HandlerList<Room*, Actor*>& EnteredList();
    static Framework::HandlerList<Room*, Actor*>& ExitedList();
    void FadeTo(float duration, float endValue);
    void ChooseRareProps();

    GameManager::OnGameStateChangedHandler _onGameState;
};

}  // namespace Game::PhysicsWorld
