// The actor's line of sight and auto-aim: the ray ahead at every fixed step, and the target
// inside the aim cone. Both walk no list but the actors manager's and allocate nothing.

#include <algorithm>
#include <cmath>

#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Transform.h"

namespace Game::PhysicsWorld {

namespace {

// A hit at distance 10 gives a sight distance of 10.75 on a hit box and 9.99 on anything else.
// FindTarget compares this with the distance to an actor's position, which can lie behind the hit
// box surface the ray met.
constexpr float IntoHitBox = 0.75f;
constexpr float BeforeWall = 0.01f;

}  // namespace

// Null clears the target; the actor's own object is refused and the earlier target stays.
void Actor::Target(Engine::GameObject* value) {
    if (value != nullptr && value == gameObject()) return;
    target = Engine::Handle<Engine::GameObject>(value);
}

void Actor::HandleLOS() {
    const GameManager* game = gameManager.Get();
    // Without a game manager the mask is empty, the ray meets nothing and the sight distance is
    // the full viewDistance.
    const int layers = game != nullptr ? game->hitTestMask.value : 0;
    const Engine::Ray ray(AimingPoint(), transform()->forward());
    if (!Engine::Physics::Raycast(ray, hit, viewDistance + 1, layers, Engine::QueryTriggerInteraction::Ignore)) {
        LOSDistance = viewDistance;
        return;
    }
    const bool hitBox = game != nullptr && hit.collider != nullptr && game->hitboxesMask.Contains(hit.collider->gameObject()->layer());
    LOSDistance = hitBox ? hit.distance + IntoHitBox : hit.distance - BeforeWall;
}

// Measures how far t lies from the aim axis and compares it with a radius that grows from near to
// far along viewDistance. With radii 1 and 3 and viewDistance 20, a point 10 ahead and 1.5 aside
// meets radius 2 and is inside. A point behind clamps to the actor's own position and the near
// radius. distance is written even when the result is false.
bool Actor::InsideLOSCone(const Engine::Transform& t, float& distance) const {
    const Engine::Vector3 from = transform()->position();
    const Engine::Vector3 axis = transform()->forward();
    const float length = std::max(viewDistance, 0.0f);
    const float along = std::clamp(Engine::Vector3::Dot(t.position() - from, axis), 0.0f, length);
    const Engine::Vector3 closest = from + axis * along;
    distance = Engine::Vector3::Distance(t.position(), closest);
    const float fraction = length > 0 ? along / length : 0;
    return std::lerp(shootAssistRadiusNear, shootAssistRadiusFar, fraction) >= distance;
}

// The target is cleared first, so each early return leaves none; melee and an empty hand do not
// aim. Among the candidates the one closest to the aim axis wins, not the one nearest to the
// actor.
void Actor::FindTarget() {
    target = {};
    if (weaponInHand.Get() == nullptr || !HoldsRangedWeapon()) return;
    const ActorsManager* manager = ActorsManager::Instance();
    if (manager == nullptr) return;
    // No radius of the cone exceeds the larger of its two ends, so this start value excludes
    // nobody inside it.
    float best = std::max(shootAssistRadiusNear, shootAssistRadiusFar);
    const Engine::Vector3 position = transform()->position();
    for (const Engine::Handle<Actor>& entry : manager->actors) {
        Actor* other = entry.Get();
        if (other == nullptr || other == this) continue;
        if (type == ACTOR_TYPES::COP && other->type == ACTOR_TYPES::COP) continue;
        const Engine::Transform& where = *other->transform();
        if (Engine::Vector3::Distance(where.position(), position) > LOSDistance) continue;
        float d = 0;
        if (InsideLOSCone(where, d) && d <= best) {
            target = Engine::Handle<Engine::GameObject>(other->gameObject());
            best = d;
        }
    }
}

}  // namespace Game::PhysicsWorld
