#pragma once
// StencilMask: the local player's see-through mask. The mask's object carries a trigger
// collider (col), a rigid body (rb) and a visual (graph, scaled through its transform), all scene content; this view never
// moves the mask and never writes the simulation.
//
// Obstacles: while a collider tagged "Obstacle" overlaps the mask, the renderers of that
// obstacle (its parent when the parent is tagged too) take the see-through copies of their
// room's materials (RoomView::SwapMat); an obstacle outside every room is left alone. The
// obstacle count follows the solid contacts of the mask's body with "Obstacle" colliders
// (collision enter and exit; the physics ends a contact when either side is switched off,
// keeping the count balanced).
//
// Hiding spots: while the local player's actor is in a bush, every collider tagged "Hide"
// within HideRadius of the actor (one sphere query per frame) is switched to see-through
// through its HideView's room view; a spot goes back when it leaves the sphere, and every
// spot goes back, last first, in the frame the actor leaves the bush (or has no view).
//
// Visual: each frame graph's local scale blends toward originalScale while obstacles touch,
// else hideScale while spots are see-through, else zero, at the fraction 10 x frame time.
//
// Active (collider enabled, body asleep) only in the rendering game states. The local
// player's view is learnt from ActorView::onActorViewSpawned, so a mask made after that view
// started has no target. Main thread only.

#include <cstdint>
#include <vector>

#include "core/HandlerList.h"
#include "core/ListNotReleased.h"
#include "game/flow/GameStates.h"
#include "game/views/ActorView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Game {

class RoomView;

class StencilMask final : public Engine::Behaviour {
public:
    static constexpr const char* toMaskTag = "Obstacle";
    static constexpr const char* hideMask = "Hide";
    static constexpr float HideRadius = 4.0f;
    static constexpr float ScaleSpeed = 10.0f;

    // What the scene gives the mask; read at creation.
    struct Content {
        Engine::Handle<Engine::Collider> col;
        Engine::Handle<Engine::Rigidbody> rb;
        Engine::Handle<Engine::GameObject> graph;
        Engine::Vector3 hideScale;
    };

    StencilMask() = default;
    explicit StencilMask(Content content);

    Engine::Handle<Engine::Collider> col;
    Engine::Handle<Engine::Rigidbody> rb;
    Engine::Handle<Engine::GameObject> graph;
    // graph's local scale at creation: its size while obstacles touch the mask.
    Engine::Vector3 originalScale;
    Engine::Vector3 hideScale;
    // Obstacle colliders in contact with the mask.
    std::int32_t numberOfCollidersActive = 0;
    Engine::Handle<ActorView> target;
    // The hiding-spot colliders currently see-through, in the order they were switched.
    Framework::ListNotReleased<Engine::Handle<Engine::Collider>> activeColliders;

    // true: the body sleeps and the collider is enabled; false: the body wakes and the
    // collider is disabled.
    void SwapActivation(bool enabled);
    // SwapMat on the room view when there is one.
    static void SetValue(Engine::Renderer& renderer, RoomView* room, bool seeThrough);

    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);
    void OnActorViewSpawned(ActorView& view);
    // A contact with another collider begins or ends: only "Obstacle" colliders count.
    void OnContactBegin(const Engine::Collider& other);
    void OnContactEnd(const Engine::Collider& other);
    // Another collider starts or stops overlapping the mask: an obstacle's renderers are
    // switched to see-through or back.
    void OnOverlapBegin(const Engine::Collider& other);
    void OnOverlapEnd(const Engine::Collider& other);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    void SwitchObstacle(const Engine::Collider& other, bool seeThrough);
    void RestoreAllSpots();
    void FollowSpots(const Engine::Vector3& centre);
    static void SwitchSpot(const Engine::Collider& spot, bool seeThrough);
    void ScaleVisual();

    std::vector<Engine::Collider*> _found;
    std::vector<Engine::Handle<Engine::Collider>> _gone;
    std::vector<Engine::Renderer*> _renderers;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
    Framework::Handler<ActorView&> _onSpawned;
};

}  // namespace Game
