// The weapon's binding, life cycle and fire cycle.

#include "game/physics_world/Weapon.h"

#include <algorithm>
#include <cmath>

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/SoundManager.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/progression/UserData.h"
#include "game/views/CameraManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ConstraintSource.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

namespace {

// How much more important the main player's own shots are in the mix (priority numbers
// count down).
constexpr int MainPlayerShotPriorityBoost = 32;

}  // namespace

// Null matches nothing, not even another null.
bool Weapon::Compare(const Weapon* w1, const Weapon* w2) {
    return w1 != nullptr && w2 != nullptr && w1->weaponName() == w2->weaponName();
}

// The cast is unchecked, so whatever is stored in actor has to be an Actor, as Init ensures. An
// empty handle gives null.
Actor* Weapon::holder() const { return static_cast<Actor*>(actor.Get()); }

// The container is either an object that does damage itself or a GameObject whose hierarchy is
// searched for one. Only a hit is kept: a null result is looked up again on the next call.
IDamaging* Weapon::damagingObject() {
    if (_damagingObject != nullptr) return _damagingObject;
    Engine::Object* container = damagingObjectContainer.Get();
    if (container == nullptr) return nullptr;
    if (auto* direct = dynamic_cast<IDamaging*>(container))
        _damagingObject = direct;
    else if (auto* object = dynamic_cast<Engine::GameObject*>(container))
        _damagingObject = FirstInHierarchy<IDamaging>(object);
    return _damagingObject;
}

// Rates are per minute, hence 60 / rate. With an interval of 300 to 600 and a gain of 0.5 the rate
// is 450, about 0.13 s between steps; the clamp holds the rate at the interval's end. The holder's
// fireRate bonus counts only for the fixed rate. Needs data to be set.
float Weapon::FireDelayInSeconds() const {
    if (data->useVariableFireRate) {
        const float t = std::clamp(currentFRlerpGainPerShots, 0.0f, 1.0f);
        return 60 / (data->fireRateInterval.x + (data->fireRateInterval.y - data->fireRateInterval.x) * t);
    }
    const Actor* a = holder();
    return 60 / (data->fireRate + (a != nullptr ? a->stats.fireRate : 0));
}

float Weapon::BurstDelayInSeconds() const { return data->burstFireRate == 0 ? 0 : 60 / data->burstFireRate; }

void Weapon::Shoot(bool value) {
    // Only the change from released to held arms firstScan, so repeating Shoot(true) while firing
    // doesn't restart the cycle.
    if (value && !isShooting) firstScan = true;
    isShooting = value;
}

void Weapon::Init(Actor* a) {
    actor = Engine::Handle<Engine::Behaviour>(a);
    Configure();
}

// Ties the weapon to the hands: the parent constraint follows the right hand and the look-at
// constraint aims at the left. Without a holder's animator, the nearest ancestor with an Actor
// supplies one, and the search ends there even if it has none. Inactive children are searched too,
// so a hidden weapon can be set up.
void Weapon::Configure() {
    Engine::Animator* animator = nullptr;
    if (Actor* a = holder()) animator = a->animator.Get();
    if (animator == nullptr) {
        for (Engine::Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
            if (t->gameObject()->GetComponent<Actor>() == nullptr) continue;
            animator = t->gameObject()->GetComponentInChildren<Engine::Animator>(true);
            break;
        }
    }
    if (animator == nullptr) return;
    if (Engine::Transform* right = animator->GetBoneTransform(Engine::HumanBodyBones::RightHand))
        if (auto* follow = gameObject()->GetComponentInChildren<Engine::ParentConstraint>(true))
            follow->SetSources({Engine::ConstraintSource(right, 1)});
    if (Engine::Transform* left = animator->GetBoneTransform(Engine::HumanBodyBones::LeftHand))
        if (auto* look = gameObject()->GetComponentInChildren<Engine::LookAtConstraint>(true))
            look->SetSources({Engine::ConstraintSource(left, 1)});
}

// Ammunition is filled here and not in UpdateData, which runs on each enable; putting a weapon
// away and taking it out again therefore doesn't refill it.
void Weapon::Awake() {
    if (data != nullptr) currentAmmo = data->startAmmo;
}

void Weapon::OnEnable() {
    HandleMuzzle(false);
    isShooting = false;
    UpdateData();
    continuousShootingEnabled = false;
}

// Drops a held trigger, so the weapon doesn't go on firing by itself once enabled again.
void Weapon::OnDisable() { isShooting = false; }

void Weapon::OnDestroy() {
    isShooting = false;
    if (Actor* a = holder())
        if (Engine::Animator* animator = a->animator.Get()) animator->SetBool("HasWeapon", false);
}

// Restarts the fire cycle. The order matters: FireDelayInSeconds reads the gain reset above it,
// and lastShootTime needs the new delay. Placing the last shot one full delay in the past lets the
// first press fire without waiting. Clearing _damagingObject makes the next shot resolve the
// container again.
void Weapon::UpdateData() {
    if (data == nullptr) return;
    _damagingObject = nullptr;
    currentFRlerpGainPerShots = 0;
    currentBurst = data->shotsPerBurst;
    lastFireDelay = FireDelayInSeconds();
    lastShootTime = Engine::Time::timeSinceLevelLoad() - lastFireDelay;
}

void Weapon::Update() {
    if (data == nullptr) return;
    // A burst that has begun leaves currentBurst below shotsPerBurst, which keeps the steps coming
    // after release until it is complete.
    if (isShooting || currentBurst != data->shotsPerBurst) TriggerPress();
}

void Weapon::TriggerPress() {
    const float now = Engine::Time::timeSinceLevelLoad();
    if (now - lastShootTime < lastFireDelay || currentAmmo < 1) return;
    pIndx = 0;
    float n = 1;
    // The first step of a press is one shot however long the weapon was idle; otherwise 5 s of
    // rest at a 0.1 s delay would count as 50 missed shots.
    if (firstScan) {
        currentFRlerpGainPerShots = 0;
        firstScan = false;
    } else if (lastFireDelay > 0) {
        // Catches up on long frames: 0.25 s since the last step at a delay of 0.1 s gives 2.5, cut
        // to 2 shots below. The early return above guarantees at least 1.
        n = (now - lastShootTime) / lastFireDelay;
    }
    // A step with no delay before it (a burst with no burst rate) counts as one shot.
    lastShootTime = now;
    currentFRlerpGainPerShots += data->variableFireRateIncrementPerShot;
    // With shotsPerBurst 3 the counter goes 3, 2, 1: the first two steps are followed by the burst
    // delay, the third resets it and sets the full delay. A value of 1 or 0 takes the full delay
    // each time. The gain is raised before this, so the new delay already includes the current
    // step.
    if (--currentBurst > 0) {
        lastFireDelay = BurstDelayInSeconds();
    } else {
        currentBurst = data->shotsPerBurst;
        lastFireDelay = FireDelayInSeconds();
    }
    const int shots = static_cast<int>(n);
    if (data->fireDelay == 0) {
        Fire(shots);
        return;
    }
    // At most one delayed shot is pending; a step that comes before the delay has run out replaces
    // it.
    if (!fireDelayedRoutine.IsNone()) StopCoroutine(fireDelayedRoutine);
    FireDelayed(shots);
}

void Weapon::FireDelayed(int projToShoot) { fireDelayedRoutine = StartCoroutine(FireDelayedRoutine(projToShoot)); }

// Fires one frame after the delay has passed, then clears the handle so that TriggerPress finds
// nothing to stop.
Engine::Routine Weapon::FireDelayedRoutine(int projToShoot) {
    const Engine::WaitForSeconds wait(data->fireDelay);
    co_await wait;
    co_await Engine::NextFrame{};
    Fire(projToShoot);
    fireDelayedRoutine = {};
}

// Ammunition is spent per shot, not per projectile: 8 projectiles at a burn of 1 cost 1. It is
// checked again for each shot, because catching up may ask for more than is left: 3 shots with 2
// rounds at a burn of 1 fire twice. Camera shake and ShootGraph follow once per call, whatever the
// number of shots.
void Weapon::Fire(int projToShoot) {
    Actor* a = holder();
    const bool mainPlayer = a != nullptr && a->IsMainPlayer();
    for (int shot = 0; shot < projToShoot; ++shot) {
        if (currentAmmo < 1) continue;
        for (int i = 0; i < data->projectilesPerShot; ++i) {
            if (IDamaging* damaging = damagingObject()) {
                DamagingObjectFireParams params;
                params.shooter = a;
                params.weapon = this;
                params.damageMultiplier = 1;
                // This index restarts with each shot, while pIndx runs on through all shots of the
                // fire step.
                params.burstIndex = i;
                params.routineHost = a;
                damaging->Fire(params);
            }
            ++pIndx;
        }
        onShoot.Raise();
        if (mainPlayer) ++UserData::EOGinfo.shotsFired;
        if (!data->unlimitedAmmo && !(a != nullptr && a->unlimitedAmmo)) currentAmmo -= data->ammoBurnPerShot;
    }
    if (mainPlayer)
        if (CameraManager* camera = CameraManager::Instance())
            camera->ScreenShake(data->shakeDuration, data->shakeStrenght, data->shakeVibrations);
    ShootGraph();
}

void Weapon::ShootGraph() {
    continuousShootingEnabled = true;
    // Restarting the routine makes the flash last muzzleDuration from the latest step; the old one
    // would switch it off too early.
    if (!muzzleRoutine.IsNone()) StopCoroutine(muzzleRoutine);
    muzzleRoutine = StartCoroutine(IMuzzleHandling(data->muzzleDuration));
    if (Engine::ParticleSystem* cases = caseEmitter.Get()) cases->Emit(1);
    Actor* a = holder();
    if (a != nullptr)
        if (Engine::Animator* animator = a->animator.Get()) animator->SetTrigger("Shoot");
    // The sound plays at the muzzle, or at the holder when there is no muzzle object.
    Engine::Transform* at = muzzle.Get() != nullptr ? muzzle.Get()->transform() : nullptr;
    if (at == nullptr && a != nullptr) at = a->transform();
    std::shared_ptr<Framework::PlayingSound> sound = Framework::SoundManager::Instance()->Play(data->SoundFXOnShoot, at);
    // Only a clip-list sound gives access to its source; for other sounds, or none, the cast
    // yields null and the priority stays. For the main player 128 becomes 96.
    auto* clipList = dynamic_cast<Framework::PlayingSoundClipList*>(sound.get());
    if (clipList != nullptr && clipList->source() != nullptr && a != nullptr && a->IsMainPlayer())
        clipList->source()->SetPriority(clipList->source()->priority() - MainPlayerShotPriorityBoost);
}

// The flash appears one frame after the shot and is switched off after delay seconds, together
// with continuousShootingEnabled.
Engine::Routine Weapon::IMuzzleHandling(float delay) {
    co_await Engine::NextFrame{};
    HandleMuzzle(true);
    const Engine::WaitForSeconds wait(delay);
    co_await wait;
    continuousShootingEnabled = false;
    HandleMuzzle(false);
    muzzleRoutine = {};
}

// An emitter takes precedence over the flash object. Switching on needs data, while switching off
// copes without it, since OnEnable calls this before data is checked.
void Weapon::HandleMuzzle(bool act) {
    Engine::ParticleSystem* emitter = muzzleEmitter.Get();
    Engine::GameObject* muzzleObject = muzzle.Get();
    Engine::Transform* point = muzzleObject != nullptr ? muzzleObject->transform() : nullptr;
    Engine::Transform* flash = point != nullptr && point->childCount() > 0 ? point->GetChild(0) : nullptr;
    if (act) {
        if (emitter != nullptr) {
            emitter->Play(true);
        } else if (flash != nullptr) {
            flash->gameObject()->SetActive(true);
            const float roll = Engine::Random::Range(data->muzzleRotationRange.x, data->muzzleRotationRange.y);
            // The roll is applied on top of the present rotation, so successive flashes turn on
            // from one another.
            flash->SetLocalRotation(flash->localRotation() * Engine::Quaternion::AngleAxis(roll, {0, 0, 1}));
        }
        return;
    }
    if (emitter == nullptr) {
        if (flash != nullptr) flash->gameObject()->SetActive(false);
    } else if (data != nullptr && data->shootType == WeaponData::ShootType::Continuous) {
        emitter->Stop(true);
    }
}

// For the forward (0, 0, 1) the right axis is (1, 0, 0) and the up axis (0, 1, 0), so a spread of
// (2, 3) becomes the Euler angles (2, 3, 0).
Engine::Vector3 Weapon::Spreadize(Engine::Vector2 spread, Engine::Vector3 forward) {
    const Engine::Vector3 f = forward.normalized();
    const Engine::Vector3 r = Engine::Vector3::Cross({0, 1, 0}, f);
    const Engine::Vector3 u = Engine::Vector3::Cross(f, r);
    return Engine::Quaternion::Euler(r * spread.x + u * spread.y) * f;
}

// Copies the setup and leaves the running state at its defaults: the copy has no holder, no
// onShoot handlers and no resolved damaging object, and gets its ammunition in its own Awake. Both
// weapons point to the same data, so a change there affects both.
std::unique_ptr<Engine::Component> Weapon::Clone() const {
    auto copy = std::make_unique<Weapon>();
    copy->weaponID = weaponID;
    copy->muzzle = muzzle;
    copy->muzzleEmitter = muzzleEmitter;
    copy->caseEmitter = caseEmitter;
    copy->toHide = toHide;
    copy->icon = icon;
    copy->data = data;
    copy->reloadWeaponData = reloadWeaponData;
    copy->configure = configure;
    copy->damagingObjectContainer = damagingObjectContainer;
    copy->reloadSpeedMultiplicator = reloadSpeedMultiplicator;
    return copy;
}

void Weapon::Reflect(Framework::TypeBuilder<Weapon>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    using Framework::Diagnostics::ReadOnlyAttribute;
    // The buttons name their methods by string, so renaming UpdateData or Configure means changing
    // the text here as well.
    t.Name("Game.PhysicsWorld", "Weapon")
        .Field("actor", &Weapon::actor)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("reloadWeaponData", &Weapon::reloadWeaponData)
        .Attribute(Annotation<ButtonAttribute>("UpdateData", false))
        .Field("configure", &Weapon::configure)
        .Attribute(Annotation<ButtonAttribute>("Configure", false))
        .Field("currentAmmo", &Weapon::currentAmmo)
        .Attribute(ReadOnlyAttribute::Make());
}

}  // namespace Game::PhysicsWorld
