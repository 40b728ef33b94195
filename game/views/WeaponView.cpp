/*
 * Turns a weapon-fired event into what the player sees and hears. Awake finds the weapon's parts
 * by name, Init then ties it to an owner, and OnFire reads the current frame, updates the
 * ammunition state and hands over to ShootGraph. ShootGraph starts MuzzleRoutine, which switches
 * the flash on and off through HandleMuzzle. The routine handle is shared between these last steps
 * so that at most one flash routine runs per weapon.
 */
#include "game/views/WeaponView.h"

#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/SoundManager.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/util/EngineHelper.h"
#include "framework/util/MathHelper.h"
#include "game/views/ActorView.h"
#include "game/views/CameraManager.h"
#include "game/flow/hud/HUDManager.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/ConstraintSource.h"
#include "platform/engine/Waits.h"
#include "sim/systems/ZudiduUtils.h"

namespace Game {

namespace {

// The heads-up display's in-match panel.
GameplayUI& GameplayDisplay() { return HUDManager::Instance()->gameplay; }

// Searches depth first and goes on below a match, so nested objects of the same name are collected
// too. The starting object itself is not tested.
void CollectNamed(Engine::GameObject* object, std::string_view name, std::vector<Engine::Handle<Engine::GameObject>>& into) {
    for (Engine::GameObject* child : object->children()) {
        if (child->name() == name) into.emplace_back(child);
        CollectNamed(child, name, into);
    }
}

// Gives a null handle both when no object has the name and when the object found lacks the
// component, so users of optional parts need one check only.
template <class T>
Engine::Handle<T> PartNamed(Engine::GameObject* root, std::string_view name) {
    Engine::Transform* found = Framework::EngineHelper::FindChildRecursively(root->transform(), name);
    return Engine::Handle<T>(found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr);
}

}  // namespace

void WeaponView::Awake() { BindParts(); }

void WeaponView::BindParts() {
    Engine::GameObject* root = gameObject();
    Engine::Transform* muzzleT = Framework::EngineHelper::FindChildRecursively(root->transform(), "Muzzle");
    muzzle = Engine::Handle<Engine::GameObject>(muzzleT != nullptr ? muzzleT->gameObject() : nullptr);
    muzzleEmitter = PartNamed<Engine::ParticleSystem>(root, "MuzzleEmitter");
    caseEmitter = PartNamed<Engine::ParticleSystem>(root, "CaseEmitter");
    Engine::Transform* reticleT = Framework::EngineHelper::FindChildRecursively(root->transform(), "Reticle");
    reticle = Engine::Handle<Engine::GameObject>(reticleT != nullptr ? reticleT->gameObject() : nullptr);
    // Cleared first, so that binding again does not list the visible parts twice.
    toHide.clear();
    CollectNamed(root, "Mesh", toHide);
}

// Copies settings only. Part handles are left out because they would point into the template; the
// copy finds its own in Awake. Owner, data and running state start empty. A new template setting
// must be added here or copies keep its default.
std::unique_ptr<Engine::Component> WeaponView::Clone() const {
    auto copy = std::make_unique<WeaponView>();
    copy->weaponID = weaponID;
    copy->SoundFXOnShoot = SoundFXOnShoot;
    copy->shakeDuration = shakeDuration;
    copy->shakeStrenght = shakeStrenght;
    copy->shakeVibrations = shakeVibrations;
    copy->fovDuration = fovDuration;
    copy->fovStrenght = fovStrenght;
    copy->muzzleHandlingType = muzzleHandlingType;
    copy->muzzleDuration = muzzleDuration;
    copy->muzzleRotationRange = muzzleRotationRange;
    copy->reloadSpeedMultiplicator = reloadSpeedMultiplicator;
    return copy;
}

// The handle holds the Behaviour base because the header only forward-declares ActorView. The
// static cast holds as Init, which takes an ActorView, is what fills it; a null stays null.
ActorView* WeaponView::actorView() const { return static_cast<ActorView*>(_actorView.Get()); }

void WeaponView::Init(ActorView* owner, const Match::WeaponData* weaponData) {
    _actorView = Engine::Handle<Engine::Behaviour>(owner);
    _data = weaponData;
    Configure();
}

// Does nothing without an owner. Each hand is bound on its own, so a missing bone or constraint on
// one side leaves the other working. Weight 1 makes the bone the sole full source.
void WeaponView::Configure() {
    ActorView* owner = actorView();
    if (owner == nullptr) return;
    const Engine::Transform* ownerT = owner->transform();
    if (Engine::Transform* right = Framework::EngineHelper::FindChildRecursively(ownerT, "B_prop_R"))
        if (auto* parent = gameObject()->GetComponentInChildren<Engine::ParentConstraint>(true))
            parent->SetSources({{right, 1.0f}});
    if (Engine::Transform* left = Framework::EngineHelper::FindChildRecursively(ownerT, "B_prop_L"))
        if (auto* lookAt = gameObject()->GetComponentInChildren<Engine::LookAtConstraint>(true))
            lookAt->SetSources({{left, 1.0f}});
}

void WeaponView::SetVisible(bool shown) {
    for (const auto& part : toHide)
        if (Engine::GameObject* o = part.Get()) o->SetActive(shown);
}

// Works on the entities of the current frame and gives up if the actor, the weapon or its data can
// no longer be found there.
void WeaponView::OnFire(const Match::EventOnWeaponFired& e) {
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return;
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(e.actor()));
    const Match::Weapon* weapon = frame->GetWeapon(Match::EntityRefWeapon(e.weapon()));
    if (actor == nullptr || weapon == nullptr) return;
    const Match::WeaponData* weaponData = weapon->Fields.weaponData(*frame);
    if (weaponData == nullptr) return;
    // Counts the magazine plus what the actor still carries: 0 and 0 means out of ammunition, 0
    // and 12 does not. It is set before ShootGraph, so it stays current even for a weapon whose
    // object is inactive.
    noAmmoAnymore = weapon->Fields.ammoInMagazine + Match::ZudiduUtils::GetAmmoOfWeapon(*actor, *weaponData) == 0 &&
                    weaponData->weaponType != Match::WEAPON_TYPE::MELEE;
    ActorView* owner = actorView();
    if (owner != nullptr && owner->isLocal) {
        if (CameraManager::Exists()) CameraManager::Instance()->FovShake(fovDuration, fovStrenght);
        SetAmmoUI(*weaponData, *weapon, *actor);
    }
    ShootGraph(weaponData, *actor);
}

void WeaponView::SetAmmoUI(const Match::WeaponData& weaponData, const Match::Weapon& weapon, const Match::Actor& actor) {
    GameplayDisplay().SetWeaponAmmo(weaponData.noAmmoBurn, weapon.Fields.ammoInMagazine, weaponData.magazineSize,
                                 Match::ZudiduUtils::GetAmmoOfWeapon(actor, weaponData), weaponData.ammunitionType);
}

void WeaponView::ShootGraph(const Match::WeaponData*, const Match::Actor& actor) {
    // A new shot cancels the previous routine; otherwise the older one would switch the flash off
    // in the middle of the new shot and clear the new handle.
    if (!muzzleRoutine.IsNone()) StopCoroutine(muzzleRoutine);
    muzzleRoutine = {};
    // An inactive weapon shows and plays nothing, and no routine is started on it.
    if (!gameObject()->activeInHierarchy()) return;
    continuousShootingEnabled = true;
    muzzleRoutine = StartCoroutine(MuzzleRoutine(muzzleDuration, muzzleHandlingType == MUZZLE_HANDLING_TYPE::CONTINUOUS));
    if (Engine::ParticleSystem* cases = caseEmitter.Get()) cases->Emit(1);
    auto sound = Framework::SoundManager::Instance()->Play(SoundFXOnShoot, transform());
    auto* clipList = dynamic_cast<Framework::PlayingSoundClipList*>(sound.get());
    if (clipList != nullptr && clipList->source() != nullptr) {
        // A lower number is more important, so the boost is subtracted: 128 becomes 96. Sounds
        // that are not a clip list, or have no source, keep their priority.
        if (ViewIsLocalPlayer(actor))
            clipList->source()->SetPriority(clipList->source()->priority() - LocalShotPriorityBoost);
    }
}

Engine::Routine WeaponView::MuzzleRoutine(float duration, bool continuous) {
    // The flash begins one frame after the shot. Waiting first also guarantees that ShootGraph has
    // stored the handle before the last line here clears it.
    co_await Engine::NextFrame{};
    HandleMuzzle(true, continuous);
    const Engine::WaitForSeconds wait(duration);
    co_await wait;
    continuousShootingEnabled = false;
    HandleMuzzle(false, continuous);
    muzzleRoutine = {};
}

// The particle emitter takes precedence and the flash object serves only when there is none. On
// switching off, the flash object is always hidden, but an emitter is stopped only in continuous
// mode; otherwise its burst plays out by itself.
void WeaponView::HandleMuzzle(bool act, bool continuous) {
    Engine::ParticleSystem* emitter = muzzleEmitter.Get();
    Engine::GameObject* flashHolder = muzzle.Get();
    Engine::GameObject* flash = flashHolder != nullptr ? flashHolder->GetChild(0) : nullptr;
    if (act) {
        if (emitter != nullptr) {
            emitter->Play(true);
        } else if (flash != nullptr) {
            flash->SetActive(true);
            // Turns the flash further from its present angle by a random amount out of the range;
            // the angle is not reset between shots.
            flash->transform()->Rotate({0, 0, 1}, Framework::MathHelper::RandomRange(muzzleRotationRange));
        }
        return;
    }
    if (emitter == nullptr) {
        if (flash != nullptr) flash->SetActive(false);
    } else if (continuous) {
        emitter->Stop(true);
    }
}

// Lists only part of the fields. Clone does not use this list, so a new setting has to be added in
// each place where it is wanted.
void WeaponView::Reflect(Framework::TypeBuilder<WeaponView>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    t.Name("Game", "WeaponView")
        .Field("weaponID", &WeaponView::weaponID)
        .Field("muzzleDuration", &WeaponView::muzzleDuration)
        .Field("reloadSpeedMultiplicator", &WeaponView::reloadSpeedMultiplicator)
        .Field("configure", &WeaponView::configure)
        .Attribute(Annotation<ButtonAttribute>("Configure", false))
        .Field("noAmmoAnymore", &WeaponView::noAmmoAnymore)
        .Field("continuousShootingEnabled", &WeaponView::continuousShootingEnabled);
}

}  // namespace Game
