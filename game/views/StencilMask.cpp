/*
 * Makes obstacles and hiding spots see-through around the local player and sizes the mask's visual
 * to match. Physics callbacks drive the obstacle side: overlaps swap materials, while solid
 * contacts only change a count. Update drives the spots by comparing a sphere query with the set
 * already switched, then scales the visual from the count and that set. Awake subscribes to the
 * game state, which switches the mask on and off, and to actor spawns, which supply the target.
 */
#include "game/views/StencilMask.h"

#include <algorithm>

#include "framework/util/MathHelper.h"
#include "game/flow/GameManager.h"
#include "game/views/ActorView.h"
#include "game/views/HideView.h"
#include "game/views/RoomView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"

namespace Game {

StencilMask::StencilMask(Content content)
    : col(content.col), rb(content.rb), graph(content.graph), hideScale(content.hideScale) {}

void StencilMask::Awake() {
    // Taken before the first Update, because ScaleVisual overwrites the local scale and the
    // authored size could not be read back later.
    if (const Engine::GameObject* visual = graph.Get()) originalScale = visual->transform()->localScale();
    // Applies the current state at once, since the subscription below only reports later changes.
    SwapActivation(Framework::MathHelper::IncludedIn(GameManager::GameState(), GAMESTATES::RENDERING_STATES));
    // The callbacks hold a handle instead of this, so a call that arrives after the mask is gone
    // does nothing.
    const Engine::Handle<StencilMask> self(this);
    _onGameState = GameManager::onGameStateChanged().Add([self](GAMESTATES state, GAMESTATES_INFO info) {
        if (StencilMask* mask = self.Get()) mask->OnGameStateChanged(state, info);
    });
    _onSpawned = ActorView::onActorViewSpawned().Add([self](ActorView& view) {
        if (StencilMask* mask = self.Get()) mask->OnActorViewSpawned(view);
    });
}

void StencilMask::OnDestroy() {
    GameManager::onGameStateChanged().Remove(_onGameState);
    ActorView::onActorViewSpawned().Remove(_onSpawned);
}

void StencilMask::SwapActivation(bool enabled) {
    if (Engine::Rigidbody* body = rb.Get()) {
        if (enabled)
            body->Sleep();
        else
            body->WakeUp();
    }
    if (Engine::Collider* collider = col.Get()) collider->SetEnabled(enabled);
}

void StencilMask::SetValue(Engine::Renderer& renderer, RoomView* room, bool seeThrough) {
    if (room != nullptr) room->SwapMat(renderer, seeThrough);
}

void StencilMask::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO) {
    SwapActivation(Framework::MathHelper::IncludedIn(state, GAMESTATES::RENDERING_STATES));
}

void StencilMask::OnActorViewSpawned(ActorView& view) {
    // Views of other players leave the target as it is; a later local view replaces the earlier
    // one.
    if (view.isLocal) target = Engine::MakeHandle(&view);
}

// ---- Obstacles ----

void StencilMask::OnTriggerEnter(Engine::Collider* other) {
    if (other != nullptr) OnOverlapBegin(*other);
}

void StencilMask::OnTriggerExit(Engine::Collider* other) {
    if (other != nullptr) OnOverlapEnd(*other);
}

void StencilMask::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.collider != nullptr) OnContactBegin(*collision.collider);
}

void StencilMask::OnCollisionExit(const Engine::Collision& collision) {
    if (collision.collider != nullptr) OnContactEnd(*collision.collider);
}

void StencilMask::OnContactBegin(const Engine::Collider& other) {
    // Counts colliders, not obstacles: touching two gives 2, and leaving one gives 1, which still
    // keeps the visual at its original scale.
    if (other.CompareTag(toMaskTag)) ++numberOfCollidersActive;
}

void StencilMask::OnContactEnd(const Engine::Collider& other) {
    if (other.CompareTag(toMaskTag)) --numberOfCollidersActive;
}

void StencilMask::OnOverlapBegin(const Engine::Collider& other) { SwitchObstacle(other, true); }

void StencilMask::OnOverlapEnd(const Engine::Collider& other) { SwitchObstacle(other, false); }

void StencilMask::SwitchObstacle(const Engine::Collider& other, bool seeThrough) {
    if (!other.CompareTag(toMaskTag)) return;
    Engine::GameObject* obj = other.gameObject();
    // A tagged part of a tagged obstacle stands for the whole, so the parent's renderers switch
    // together. Only one level is climbed.
    if (Engine::GameObject* parent = obj->parent(); parent != nullptr && parent->CompareTag(toMaskTag)) obj = parent;
    RoomView* room = nullptr;
    // The search starts at the obstacle itself and goes up to the root; the nearest RoomView wins,
    // as it supplies the material copies.
    for (const Engine::GameObject* o = obj; o != nullptr && room == nullptr; o = o->parent())
        room = o->GetComponent<RoomView>();
    if (room == nullptr) return;
    obj->GetComponentsInChildren<Engine::Renderer>(false, _renderers);
    for (Engine::Renderer* renderer : _renderers) room->SwapMat(*renderer, seeThrough);
}

// ---- Hiding spots ----

void StencilMask::Update() {
    const ActorView* view = target.Get();
    if (view == nullptr || !view->isInABush)
        RestoreAllSpots();
    else
        FollowSpots(view->transform()->position());
    // Runs after the spots are updated, so the goal scale uses this frame's set.
    ScaleVisual();
}

void StencilMask::SwitchSpot(const Engine::Collider& spot, bool seeThrough) {
    const Engine::GameObject* object = spot.gameObject();
    const HideView* hide = object->GetComponent<HideView>();
    // A spot without a HideView or a room keeps its materials, though FollowSpots still holds it
    // in activeColliders.
    if (hide == nullptr) return;
    RoomView* room = hide->roomview.Get();
    if (room == nullptr) return;
    if (Engine::Renderer* renderer = object->GetComponentInChildren<Engine::Renderer>()) SetValue(*renderer, room, seeThrough);
}

void StencilMask::RestoreAllSpots() {
    // Going from the last index down means that removing an entry doesn't shift those still to be
    // visited. A destroyed spot is removed without a material swap.
    for (int i = activeColliders.size - 1; i >= 0; --i) {
        if (const Engine::Collider* spot = activeColliders.buffer[i].Get()) SwitchSpot(*spot, false);
        activeColliders.RemoveAt(i);
    }
}

// Brings activeColliders in line with the spots now in reach, switching only those that changed.
// With A and B active and B and C found, A is noted as gone, C is added and made see-through, B is
// left alone, and then A is removed and restored.
void StencilMask::FollowSpots(const Engine::Vector3& centre) {
    Engine::Physics::OverlapSphereNonAlloc(centre, HideRadius, _found);
    std::erase_if(_found, [](const Engine::Collider* c) { return !c->CompareTag(hideMask); });

    _gone.clear();
    for (int i = 0; i < activeColliders.size; ++i) {
        const Engine::Handle<Engine::Collider>& spot = activeColliders.buffer[i];
        // Spots that left are collected first and removed later, because removing them inside this
        // index loop would disturb it. A destroyed spot gives null, isn't found, and so is dropped
        // as well.
        if (std::find(_found.begin(), _found.end(), spot.Get()) == _found.end()) _gone.push_back(spot);
    }
    for (Engine::Collider* spot : _found) {
        const Engine::Handle<Engine::Collider> handle = Engine::MakeHandle(spot);
        if (activeColliders.Contains(handle)) continue;
        activeColliders.Add(handle);
        SwitchSpot(*spot, true);
    }
    for (const Engine::Handle<Engine::Collider>& spot : _gone) {
        activeColliders.Remove(spot);
        if (const Engine::Collider* collider = spot.Get()) SwitchSpot(*collider, false);
    }
}

// ---- Visual ----

void StencilMask::ScaleVisual() {
    if (!graph.IsAlive()) return;
    Engine::Transform* visual = graph.Get()->transform();
    const Engine::Vector3 goal = numberOfCollidersActive >= 1 ? originalScale
                                 : activeColliders.size > 0  ? hideScale
                                                             : Engine::Vector3::zero();
    // Covers a fraction of the remaining gap each frame, so the change slows as it nears the goal:
    // at 0.02 s per frame the fraction is 0.2, and a scale of 1 heading for 0 goes to 0.8, then
    // 0.64.
    visual->SetLocalScale(Engine::Vector3::Lerp(visual->localScale(), goal, Engine::Time::deltaTime() * ScaleSpeed));
}

}  // namespace Game
