// The prop's hits, pushes, sparkle and breaking.

#include "game/physics_world/Destructible.h"

#include "framework/app/SoundManager.h"
#include "game/physics_world/AOE.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/PickupsData.h"
#include "game/physics_world/WorldRandom.h"
#include "game/progression/UserData.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "game/views/internal/QualityTier.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

namespace {

// For this long the object outlives Die, already not alive and with its own collider off.
constexpr float DestroyDelay = 0.1f;
constexpr float SparkleDuration = 777;

}  // namespace

// Gathers renderers from inactive children too, so that GetHit can flash them without a search.
// The body is the first one found on the prop or below it; without one, pushes do nothing.
void Destructible::Awake() {
    rends.clear();
    for (Engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
        rends.emplace_back(r);
    rigidbody = Engine::Handle<Engine::Rigidbody>(gameObject()->GetComponentInChildren<Engine::Rigidbody>(true));
}

// HP may pass below zero: 10 HP and a hit of 25 leave -15, which the test for 0 or less still
// catches. The breaking hit does not flash.
void Destructible::GetHit(Actor* shooter, float value, const std::string& weaponID) {
    if (!aliveField) return;
    HP(HP() - value);
    if (HP() <= 0) {
        Die(shooter, weaponID);
        return;
    }
    if (TintModifier* tints = TintModifier::Instance())
        for (const Engine::Handle<Engine::MeshRenderer>& r : rends)
            if (Engine::MeshRenderer* mesh = r.Get()) tints->Flash(mesh, "default");
}

void Destructible::AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) {
    // Applied at the hit point, so an off-centre hit also spins the prop.
    if (Engine::Rigidbody* body = rigidbody.Get()) body->AddForceAtPosition(force, hitPoint, Engine::ForceMode::Impulse);
}

// Runs once: the object still exists for a moment after breaking, and the alive guard keeps a
// second call from paying money or counting statistics again. A killer that is null or not an
// Actor breaks the prop without statistics.
void Destructible::Die(IActor* killer, const std::string& weaponID) {
    if (!aliveField) return;
    auto* by = dynamic_cast<Actor*>(killer);
    if (by != nullptr && by->IsMainPlayer()) {
        EndOfGameInfo& record = UserData::EOGinfo;
        if (rare) ++record.shinyDestroyed;
        record.destruction += static_cast<float>(cost);
        if (!weaponID.empty()) {
            record.bestWeaponDict[weaponID] += EndOfGameInfo::BW_DESTRUCTION_GAIN;
            record.bestWeaponDestructDict[weaponID] += EndOfGameInfo::BW_DESTRUCTION_GAIN;
        }
    }
    // The sparkle is a child of the prop and would be destroyed along with it, so it goes back to
    // the effects manager first. INT_MIN means there is none, and resetting to it keeps the id
    // from being recycled twice.
    if (FXRecyclingID != INT_MIN) {
        if (FXManager::Exists()) FXManager::Instance()->ManualRecycle(FXRecyclingID);
        FXRecyclingID = INT_MIN;
    }
    const Engine::Transform* t = transform();
    // The scale serves as the height above the position: an upright prop at height 1 with y scale
    // 2 has its top at 3.
    const Engine::Vector3 top = t->position() + t->up() * t->lossyScale().y;
    // Cleared before the area effect fires, so a hit that comes back to this prop stops at the
    // guard in GetHit.
    aliveField = false;
    // On quality tier 0 only these effects are left out; the rest of the breaking goes on.
    if (Internal::ViewQualityTier() >= 1)
        if (FXManager* fx = FXManager::Instance())
            for (const std::string& name : FXOnDestroy) fx->EmitFX(name, 1, top, t->forward(), t->lossyScale());
    if (auto* own = gameObject()->GetComponent<Engine::Collider>()) own->SetEnabled(false);
    // The routine waits before it destroys the object, so the transform stays usable for the
    // remaining steps here.
    StartCoroutine(DestroyLater());
    if (aoe != nullptr) {
        const std::vector<Engine::Collider*> bypass{gameObject()->GetComponentInChildren<Engine::Collider>(true)};
        DamagingObjectFireParams params;
        params.shooter = by;
        params.startPosition = t->position();
        params.damageMultiplier = 0;
        params.collidersToBypass = &bypass;
        // Routines end with the object that hosts them, and this prop is gone 0.1 s later, so the
        // level manager hosts those of the area effect.
        params.routineHost = LevelManager::Instance();
        aoe->Fire(params);
    }
    if (spawnToken)
        if (PickupsData* pickups = PickupsData::Instance()) PickupsData::Spawn(top, pickups->tokenPickup.Get());
    Framework::SoundManager::Instance()->Play(SoundFXOnDestroy, t->position());
    PickupsData::SpawnMoney(top, moneyValue);
}

void Destructible::SetRare() {
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        rare = true;
        return;
    }
    level->rareDestructibles.emplace_back(this);
    // Halves round to the even neighbour: a draw of 12.5 becomes 12 and 13.5 becomes 14. The
    // result replaces the prop's ordinary money value.
    moneyValue = RoundHalfEven(Engine::Random::Range(level->rareObjectMoney.x, level->rareObjectMoney.y));
    // Sparkle also sets rare, which is why only the path without a level manager sets it directly.
    Sparkle(level->FXForRareObjects);
}

// Without an effects manager the prop still becomes rare; the id stays INT_MIN, so Die has nothing
// to hand back.
void Destructible::Sparkle(const std::string& fxName) {
    Engine::Transform* t = transform();
    FXManager* fx = FXManager::Instance();
    const FXManager::CloneResult clone = fx != nullptr
                                             ? fx->CloneFX(fxName, t, t->position(), t->forward(), SparkleDuration)
                                             : FXManager::CloneResult{INT_MIN, nullptr};
    rare = true;
    FXRecyclingID = clone.first;
    if (clone.second != nullptr) {
        // The effect rides on the prop until it is handed back.
        clone.second->transform()->SetParent(t);
        // The box centre below is given in the prop's own space, so the clone has to share the
        // prop's position and rotation for the shape to land on the box.
        clone.second->transform()->SetPositionAndRotation(t->position(), t->rotation());
    }
    const auto* box = gameObject()->GetComponent<Engine::BoxCollider>();
    auto* particles = clone.second != nullptr ? clone.second->GetComponentInChildren<Engine::ParticleSystem>(true) : nullptr;
    // A prop without a box keeps the effect's own shape.
    if (box == nullptr || particles == nullptr) return;
    particles->shape().position = box->center();
    particles->shape().scale = box->size();
}

Engine::Routine Destructible::DestroyLater() {
    const Engine::WaitForSeconds wait(DestroyDelay);
    co_await wait;
    Engine::Object::Destroy(gameObject());
}

// Copies the settings, with HP at its current value, but not the state of this instance: the copy
// starts alive, not rare and without a sparkle id, so two props never hand back the same effect.
// Its renderers and body are left for its own Awake to find. The area effect is shared, not
// duplicated.
std::unique_ptr<Engine::Component> Destructible::Clone() const {
    auto copy = std::make_unique<Destructible>();
    copy->hpField = hpField;
    copy->FXOnDestroy = FXOnDestroy;
    copy->SoundFXOnDestroy = SoundFXOnDestroy;
    copy->moneyValue = moneyValue;
    copy->cost = cost;
    copy->aoe = aoe;
    copy->spawnToken = spawnToken;
    return copy;
}

}  // namespace Game::PhysicsWorld
