/*
 * Steers the cops and the player's aim stick from the actors' current positions. ChasePlayer
 * writes velocities straight to the cops' agents, while FireControl feeds two virtual axes it
 * owns. Both steer on the ground plane by dropping the height, and neither keeps a target of its
 * own between calls.
 */
#include "apps/world/WorldControl.h"

#include "game/physics_world/ActorsManager.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/ai/NavMeshAgent.h"

namespace WorldApp {
namespace {

using Game::PhysicsWorld::ActorsManager;

const Engine::GameObject* NearestCop(const Engine::Vector3& at, float within) {
    const ActorsManager* actors = ActorsManager::Instance();
    const Engine::GameObject* nearest = nullptr;
    // Starting at the limit makes one comparison serve both as range check and as search; the
    // distance includes height, and a tie goes to the later cop.
    float best = within;
    if (actors != nullptr)
        for (const Engine::Handle<Engine::GameObject>& c : actors->copGOs) {
            const Engine::GameObject* cop = c.Get();
            const Actor* actor = cop != nullptr ? cop->GetComponent<Actor>() : nullptr;
            if (actor == nullptr || !actor->alive()) continue;
            const float d = Engine::Vector3::Distance(cop->transform()->position(), at);
            if (d <= best) {
                best = d;
                nearest = cop;
            }
        }
    return nearest;
}

}  // namespace

void ChasePlayer(const Actor* player) {
    constexpr float Range = 3;
    const ActorsManager* actors = ActorsManager::Instance();
    if (actors == nullptr || player == nullptr || !player->alive()) return;
    const Engine::Vector3 goal = const_cast<Actor*>(player)->transform()->position();
    for (const Engine::Handle<Engine::GameObject>& c : actors->copGOs) {
        Engine::GameObject* cop = c.Get();
        Actor* actor = cop != nullptr ? cop->GetComponent<Actor>() : nullptr;
        Engine::AI::NavMeshAgent* agent = actor != nullptr ? actor->agent.Get() : nullptr;
        if (agent == nullptr || !actor->alive()) continue;
        Engine::Vector3 toGoal = goal - cop->transform()->position();
        toGoal.y = 0;
        // At an offset of (3, 0, 4) the distance is 5, so the cop moves along (0.6, 0, 0.8) at its
        // agent's speed; at 3 or less it is stopped.
        agent->SetVelocity(toGoal.magnitude() > Range ? toGoal.normalized() * agent->speed : Engine::Vector3{});
    }
}

FireControl::FireControl() {
    for (Game::VirtualAxis& axis : _axes) Engine::VirtualInput::RegisterVirtualAxis(axis);
}

FireControl::~FireControl() {
    for (Game::VirtualAxis& axis : _axes) axis.Remove();
}

void FireControl::Aim(Actor* player) {
    Engine::Vector3 direction;
    if (player != nullptr && player->alive()) {
        player->FindTarget();
        const Engine::Vector3 at = player->transform()->position();
        const Engine::GameObject* target = player->target.Get();
        if (target == nullptr) target = NearestCop(at, player->LOSDistance);
        if (target != nullptr) {
            direction = target->transform()->position() - at;
            direction.y = 0;
            direction = direction.normalized();
        }
    }
    // Updated on every call, so with no living player or no target the axes get the default
    // direction instead of keeping the last aim. World z drives the second axis.
    _axes[0].Update(direction.x);
    _axes[1].Update(direction.z);
}

}  // namespace WorldApp
