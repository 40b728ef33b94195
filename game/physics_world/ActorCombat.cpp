// The actor's health and combat: the HP setter, hits, death with its drops, kill credit,
// heals, level-ups, revival and spawn protection.

#include <cmath>
#include <string>

#include "framework/script/ScriptUtils.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/util/EngineHelper.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/flow/hud/FeedbackManager.h"
#include "game/flow/hud/HUDManager.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/CopSpawnPoints.h"
#include "game/physics_world/PickupsData.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "game/views/CameraManager.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

namespace {

// Above the lowest quality tier (the quality manager's index; none counts as the lowest).
bool ActorEffectsShown() {
    const auto* quality = Framework::Diagnostics::QualitySettingsManager::Instance();
    return quality != nullptr && quality->currentQualityIndex > 0;
}

// Without the timers asset, a default-constructed one supplies the value, so the countdown still
// gets the asset type's own default.
float ActorHelpTimer() {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    return timers != nullptr ? timers->timerBetweenCopsHelp : TimersDataAsset().timerBetweenCopsHelp;
}

void ActorFlash(Engine::SkinnedMeshRenderer* mesh, const char* preset) {
    if (TintModifier* tints = TintModifier::Instance(); tints != nullptr && mesh != nullptr) tints->Flash(mesh, preset);
}

void ActorHaptic() {
    if (HUDManager* hud = HUDManager::Instance()) hud->Haptic();
}

}  // namespace

// Writes to hpField pass through this clamp to 0..BaseHP(): at 30 HP a hit of 50 asks for -20 and
// stores 0. The early return compares the value before the clamp, so setting the present HP again
// skips the bar refresh too.
void Actor::HP(float value) {
    if (value == hpField) return;
    hpField = std::clamp(value, 0.0f, BaseHP());
    SetHP();
}

// Redraws the life bar without touching HP, so it also serves when just the cap has changed, as
// after ComputeStats. It returns at once for the main player.
void Actor::SetHP() {
    if (IsMainPlayer()) return;
    if (Lifebar* bar = lifebar.Get()) bar->SetText(HP(), BaseHP(), true);
}

void Actor::PlayFX(const std::string& name, bool anyTier) const {
    if (!anyTier && !ActorEffectsShown()) return;
    FXManager* fx = FXManager::Instance();
    if (fx == nullptr) return;
    const Engine::Transform* t = const_cast<Actor*>(this)->transform();
    fx->PlayFX(name, t->position(), t->up());
}

// The order matters: HP drops first, then the records and the damage event, and death comes last,
// because Die may end with this actor destroyed. Handlers of onReceivedDamages therefore see the
// reduced HP on an actor that still counts as alive, even when the hit is fatal.
void Actor::GetHit(Actor* shooter, float value, const std::string& weaponID) {
    const bool shooterIsCop = shooter != nullptr && shooter->type == ACTOR_TYPES::COP;
    // Hits are ignored for the dead, during spawn protection, during a roll, and from cop to cop.
    // Inmates can hurt each other, and a hit without a shooter still lands.
    if (!alive() || isInvincible || isRolling || (shooterIsCop && type == ACTOR_TYPES::COP)) return;
    if (!IsMainPlayer()) {
        if (FeedbackManager* feedback = FeedbackManager::Instance())
            feedback->DisplayDamages(transform(), std::to_string(std::lround(value)),
                                     shooter != nullptr ? shooter->color : Engine::Color{1, 0, 0, 1});
    } else {
        ActorHaptic();
        if (CameraManager* camera = CameraManager::Instance()) camera->DefaultScreenShake();
    }
    HP(HP() - value);
    EndOfGameInfo& record = UserData::EOGinfo;
    // The records add the value of the hit, not the HP actually removed: a hit of 50 on 30 HP adds
    // 50. A hit without a shooter is counted on neither side.
    if (value > 0 && IsMainPlayer() && shooter != nullptr) {
        if (shooterIsCop)
            record.lostHPsByPolice += value;
        else
            record.lostHPsByInmates += value;
    }
    if (value > 0 && shooter != nullptr && shooter->IsMainPlayer()) {
        ++record.hits;
        shooter->ResetHelpTimer();
    }
    if (value > 0) onReceivedDamages.Raise(shooter);
    // Any hit that passed the guard, even one of value 0, puts off regeneration by the full
    // hpRegenDelay.
    hpRegenTimer = hpRegenDelay;
    StopRegeneration();
    if (HP() <= 0)
        Die(shooter, weaponID);
    else
        ActorFlash(characterMesh.Get(), "default");
}

// A death without a killer, or by the actor's own hand, gives nobody a kill.
bool Actor::CreditsKill(const Actor* victim, const Actor* killer) { return killer != nullptr && killer != victim; }

// Weapons map to pickups by weapon name; a weapon without an entry in the table drops nothing.
void Actor::DropPickupOf(const Weapon* w) const {
    PickupsData* pickups = PickupsData::Instance();
    if (w == nullptr || pickups == nullptr) return;
    if (auto found = pickups->pickupTemplatesByWeaponName.find(w->weaponName());
        found != pickups->pickupTemplatesByWeaponName.end())
        PickupsData::Spawn(DropPosition(), found->second.Get());
}

// Relies on inventory, money and tokens still being filled, so Die calls it before Reset.
void Actor::DropAll() {
    const Engine::Vector3 at = DropPosition();
    PickupsData* pickups = PickupsData::Instance();
    for (const Engine::Handle<Weapon>& slot : inventory) DropPickupOf(slot.Get());
    if (type == ACTOR_TYPES::INMATE && pickups != nullptr) PickupsData::Spawn(at, pickups->healthPackPickup.Get());
    if (type == ACTOR_TYPES::COP || (type == ACTOR_TYPES::INMATE && IsBot())) {
        const ActorsManager* manager = ActorsManager::Instance();
        const auto inmates = static_cast<std::int32_t>(manager != nullptr ? manager->inmateGOs.size() : 0);
        // The bonus shrinks as more inmates are listed, but stays at least 1 before the random
        // factor. The integer Range leaves out its upper bound, as the index pick in
        // SetUpCopsRevive also needs, so the factor is 1 or 2. With a base of 20, 15 inmates give
        // 5 or 10, and 25 inmates give 1 or 2. It is added to the money carried, so both drop
        // together.
        money += std::max(1, MoneyInmatesBase - inmates) * Engine::Random::Range(1, 3);
    }
    PickupsData::SpawnMoney(at, money);
    if (pickups == nullptr) return;
    for (std::int32_t i = 0; i < tokens; ++i) PickupsData::Spawn(at, pickups->tokenPickup.Get());
    // Takes back what AddToken counted, since the dropped tokens can be picked up and counted
    // again.
    pickups->tokensPickedUp -= tokens;
}

void Actor::Die(IActor* killerActor, const std::string& weaponID) {
    if (!alive()) return;
    // Cleared before anything else runs, so a second Die or a GetHit raised by the effects, drops
    // or handlers below returns at its guard.
    alive(false);
    // Gives null for a null killer and for an IActor that is not an Actor; both then count as a
    // death without a killer.
    Actor* killer = dynamic_cast<Actor*>(killerActor);
    // The agent is stopped only while enabled and on the navigation mesh, since stopping it
    // elsewhere is an error in the engine.
    if (Engine::AI::NavMeshAgent* a = agent.Get(); a != nullptr && a->enabled() && a->isOnNavMesh()) a->isStopped = true;
    const Options* options = Options::Instance();
    PlayFX(options != nullptr && options->displayBlood ? FXOnDeath : nonViolentFXOnDeath, false);
    DropAll();
    // The handlers and OnKill may destroy either actor: both are held by handle from here.
    const Engine::Handle<Actor> self(this);
    const Engine::Handle<Actor> killerHandle(killer);
    if (CreditsKill(this, killer)) killer->OnKill(this, weaponID);
    // Checked after OnKill and again after the event: if either destroyed this actor, touching a
    // member would read freed memory.
    if (self.Get() == nullptr) return;
    DiedList().Raise(this, killerHandle.Get());
    if (self.Get() == nullptr) return;
    // Comes after the kill credit and the event, so both still see the actor's state from before
    // the reset.
    Reset();
    // A bot stays active until DestroyLater removes it. Any other actor is just deactivated, so
    // that it can be revived, and goes on to the revenge setup.
    if (IsBot()) {
        StartCoroutine(DestroyLater());
        return;
    }
    gameObject()->SetActive(false);
    // The raw pointer may be stale after the handlers, so it is read again from the handle. Only
    // another inmate becomes the remembered killer, which OnKill later compares with its victim.
    killer = killerHandle.Get();
    if (killer != nullptr && killer != this && killer->type == ACTOR_TYPES::INMATE) {
        if (RevengeSystem* theirs = killer->revengeSystem.Get())
            if (Engine::GameObject* icon = theirs->revengeIcon.Get()) icon->SetActive(true);
        if (RevengeSystem* mine = revengeSystem.Get()) mine->SetKiller(killer);
    }
}

Engine::Routine Actor::DestroyLater() {
    Engine::WaitForSeconds delay(BotDestroyDelay);
    co_await delay;
    Framework::EngineHelper::DestroySafely(gameObject());
}

// Runs on the killer, called from the victim's Die. Every killer raises its own count; the rest is
// for the main player, and the points, level-up effect and healing further down are for a main
// player who is a cop.
void Actor::OnKill(Actor* victim, const std::string& weaponID) {
    ++kills;
    if (!IsMainPlayer()) return;
    EndOfGameInfo& record = UserData::EOGinfo;
    ++record.totalFrags;
    if (victim != nullptr && victim->type == ACTOR_TYPES::COP) ++record.policeFrags;
    if (victim != nullptr && victim->type == ACTOR_TYPES::INMATE) ++record.inmateFrags;
    if (!weaponID.empty()) {
        // The first kill with a weapon creates its entry at zero, then adds the gain; an empty ID
        // is left out so that it makes no entry.
        record.bestWeaponDict[weaponID] += EndOfGameInfo::BW_KILL_GAIN;
        record.bestWeaponKilledDict[weaponID] += EndOfGameInfo::BW_KILL_GAIN;
    }
    UserData::SetTotalFrags(UserData::TotalFrags() + 1);
    ActorHaptic();
    if (type != ACTOR_TYPES::COP) return;
    const RevengeSystem* revenge = revengeSystem.Get();
    const IActor* remembered = revenge != nullptr ? revenge->GetKiller() : nullptr;
    // Both sides are compared as IActor pointers, so they refer to the same base part of the
    // object. Killing the remembered killer earns RevengeKillPoints in place of KillPoints, not on
    // top of them.
    if (remembered != nullptr && remembered == static_cast<const IActor*>(victim)) {
        record.copKills += RevengeKillPoints;
        record.revengeSuccess = true;
        LevelUp(RevengeKillPoints);
    } else {
        record.copKills += KillPoints;
        LevelUp(KillPoints);
    }
    KillRegen();
}

// Healing stops at the cap: at 90 of 100 with a gain of 25, HP becomes 100.
void Actor::KillRegen() {
    PlayFX(FXOnHeal, false);
    HP(std::min(BaseHP(), HP() + hpRegenByKill));
    SetHP();
}

void Actor::LevelUp(std::int32_t value) {
    (void)value;
    // The delayed call may run after the actor is gone; the handle then gives null and no effect
    // plays.
    const Engine::Handle<Actor> self(this);
    QuorScript::ScriptUtils::CallDelayed(LevelUpFXDelay, [self] {
        if (const Actor* actor = self.Get()) actor->PlayFX(actor->FXLevelUp, false);
    });
}

void Actor::ResetHelpTimer() { currentHelpTimer = ActorHelpTimer(); }

// Protection is switched on before SetAlive, so the actor is not exposed in between. The effect
// plays on every quality tier, unlike those of death and healing.
void Actor::Revive() {
    PlayFX(FXOnRevive, true);
    InvincibleBonus();
    SetAlive(0.5f);
}

void Actor::InvincibleBonus() {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    currentInvincibleTimer = timers != nullptr ? timers->invincibleReviveDuration : TimersDataAsset().invincibleReviveDuration;
    ActorFlash(characterMesh.Get(), "spawnProtection");
    isInvincible = true;
}

// Turns the actor into a cop: new model, matching cop data, spawn point, weapons, then revival.
// The type changes first, so the steps after it already work on a cop.
void Actor::SetUpCopsRevive() {
    type = ACTOR_TYPES::COP;
    if (Engine::GameObject* container = characterContainer.Get())
        Framework::EngineHelper::DestroyChildren(container);
    if (!characterTemplates.empty()) {
        const auto index = Engine::Random::Range(0, static_cast<std::int32_t>(characterTemplates.size()));
        PlaceCharacter(characterTemplates[static_cast<std::size_t>(index)].Get());
    }
    const Engine::GameObject* model = characterGO.Get();
    ActorsManager* manager = ActorsManager::Instance();
    if (const CharacterData* data = CharacterData::Instance(); data != nullptr && model != nullptr) {
        // The chosen model is matched to its cop entry by object name, and the first match wins.
        // Without a match, the copData and the selected cop stay as they were.
        for (const CharacterStruct& cop : data->cops) {
            const Engine::GameObject* copModel = cop.characterModel.Get();
            if (copModel == nullptr || copModel->name() != model->name()) continue;
            if (manager != nullptr) manager->copData = cop;
            if (cop.key) UserData::SetSelectedCop(*cop.key);
            break;
        }
    }
    if (auto* points = Engine::FindObjectOfType<CopSpawnPoints>())
        if (const Engine::Transform* point = points->GetLeastPopulatedSpawnPoint()) transform()->SetPosition(point->position());
    if (manager != nullptr) {
        // The list is copied, so the loop stays valid even if adding a weapon leads to a change in
        // the manager's own list.
        const std::vector<Engine::Handle<Weapon>> templates = manager->defaultCopWeapon;
        for (const Engine::Handle<Weapon>& w : templates) AddWeapon(w.Get());
    }
    ResetHelpTimer();
    Revive();
    ComputeStats();
    if (const RevengeSystem* revenge = revengeSystem.Get(); revenge != nullptr && revenge->GetKiller() != nullptr)
        if (Engine::GameObject* arrow = revenge->arrowToKiller.Get()) arrow->SetActive(true);
    // Filled after ComputeStats, so the cap is the one that goes with the current bonuses.
    HP(BaseHP());
    UserData::EOGinfo.revengeCop = true;
}

}  // namespace Game::PhysicsWorld
