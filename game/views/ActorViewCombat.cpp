// The actor view's handlers of rolls, heal and shield packs, hits, deaths, kills, kill
// counters and the cops' revenge. They show the feedback of a fight (animator parameters,
// effects, the red flash, damage numbers, the bars, haptics and shakes for the local player,
// kill texts and banners) and count the local player's match statistics in
// UserData::EOGinfo. They only read the frame.
#include "game/views/ActorView.h"

#include <cmath>
#include <string>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/util/EngineHelper.h"
#include "framework/util/GameObjectPoolExtensions.h"
#include "game/flow/GameManager.h"
#include "game/common/Options.h"
#include "game/flow/hud/DmgNumbers.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/progression/UserData.h"
#include "game/views/CameraManager.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewFrame.h"
#include "game/views/internal/QualityTier.h"
#include "platform/engine/Camera.h"
#include "platform/engine/QualitySettings.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/PickupData.h"

namespace Game {

namespace {

// The display manager must exist before any handler here reaches this call, since the instance is
// dereferenced without a null test. The effect, camera and tint managers are optional and are
// tested where they are used.
GameplayUI& CombatDisplay() { return HUDManager::Instance()->gameplay; }

// The kind of pack the actor uses or completes; NONE when its data is not an ameliorator's.
Match::AMELIORATORS_TYPES CombatPackType(const Match::Actor& actor, const Match::Frame& frame) {
    // A dynamic_cast of a null pointer gives null, so an actor with no current pack data and one
    // whose data is of another kind both end up as NONE.
    const auto* pack = dynamic_cast<const Match::PickupDataAmeliorator*>(actor.Fields.currentAmelioratorData(frame));
    return pack != nullptr ? pack->amelioratorsType : Match::AMELIORATORS_TYPES::NONE;
}

void CombatPlayFX(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction) {
    if (FXManager* fx = FXManager::Instance()) fx->PlayFX(name, position, direction);
}

// Each call adds one fixed gain, so two kills with the same weapon leave its entry at twice
// BW_KILL_GAIN.
void CombatAddWeaponScore(EndOfGameInfo::WeaponScores& scores, const std::string& weapon) {
    scores[weapon] += EndOfGameInfo::BW_KILL_GAIN;  // a missing entry starts at 0
}

// The two actors of a hit in the frame (null when gone): who was hit and who dealt it.
struct CombatHitActors {
    const Match::Actor* victim;
    const Match::Actor* killer;
};

// The two lookups are independent: either pointer can be null while the other is valid, so callers
// test each before reading it.
CombatHitActors CombatActorsOf(Match::Frame& frame, const Match::HitEffectParams& dmg) {
    return {frame.GetActor(Match::EntityRefActor(dmg.target)), frame.GetActor(Match::EntityRefActor(dmg.shooter))};
}

// Local to the main camera: 1.2 up and 4.5 ahead.
constexpr Engine::Vector3 RevengeOffset{0, 1.2f, 4.5f};

}  // namespace

// ---- Roll ----

void ActorView::OnRoll(const Match::EventOnActorRoll& e) {
    if (!IsOwn(e.actor())) return;
    // While the local roll button is locked no roll is shown, whoever rolls.
    RollButton* button = CombatDisplay().rollButton.Get();
    // Without a button nothing counts as locked, so the roll is still shown and, for the local
    // actor, still counted.
    if (button != nullptr && !button->rollButtonAvailable()) return;
    SetTrigger("Roll");
    if (!isLocal) return;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    const Match::ActorData* data = frame != nullptr && actor != nullptr ? actor->Fields.actorData(*frame) : nullptr;
    if (button != nullptr) {
        // The cooldown goes in before the lock starts. When the actor's data cannot be found the
        // button is still locked, with whatever cooldown it already holds.
        if (data != nullptr) button->SetRollCooldown(ViewFloat(data->rollCooldown));
        button->InitLock();
    }
    ++UserData::EOGinfo.rolls;
}

// ---- Heal and shield packs ----

void ActorView::OnActorUsedAmeliorator(const Match::EventOnActorUsedAmeliorator& e) {
    if (!IsOwn(e.actor())) return;
    // "Heal" serves both kinds of pack. It stays set, with the weapons hidden, until the cancel or
    // the completion handler undoes both, so a change to this pair must be repeated in those two
    // handlers.
    if (Engine::Animator* a = animator.Get()) a->SetBool("Heal", true);
    if (Engine::GameObject* weapons = weaponContainer.Get()) weapons->SetActive(false);
    if (!isLocal) return;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    const Match::ActorData* data = actor->Fields.actorData(*frame);
    // The event is used only to identify the actor; which pack is being used comes from the
    // actor's record in the current frame.
    switch (CombatPackType(*actor, *frame)) {
        case Match::AMELIORATORS_TYPES::HP:
            if (AmelioratorButton* heal = CombatDisplay().healButton.Get(); heal != nullptr && data != nullptr)
                heal->ShowActionDuration(ViewFloat(data->healDuration));
            ++UserData::EOGinfo.healthPacksConsumed;
            break;
        case Match::AMELIORATORS_TYPES::SHIELD:
            if (AmelioratorButton* shield = CombatDisplay().shieldButton.Get(); shield != nullptr && data != nullptr)
                shield->ShowActionDuration(ViewFloat(data->shieldDuration));
            ++UserData::EOGinfo.shieldPackConsumed;
            break;
        case Match::AMELIORATORS_TYPES::NONE:
            break;
    }
}

void ActorView::OnActorCanceledAmeliorator(const Match::EventOnActorCanceledAmeliorator& e) {
    if (!IsOwn(e.actor())) return;
    if (Engine::Animator* a = animator.Get()) a->SetBool("Heal", false);
    if (Engine::GameObject* weapons = weaponContainer.Get()) weapons->SetActive(true);
    if (!isLocal) return;
    // The pack's kind is not looked up here, so both buttons are told to hide their duration,
    // whichever one was showing it.
    if (AmelioratorButton* heal = CombatDisplay().healButton.Get()) heal->HideHealDuration();
    if (AmelioratorButton* shield = CombatDisplay().shieldButton.Get()) shield->HideHealDuration();
}

void ActorView::OnActorAmeliorated(const Match::EventOnActorAmeliorated& e) {
    if (!IsOwn(e.actor())) return;
    // Undone before the record is fetched, so the pose and the weapons come back even when the
    // actor is gone from the frame or the pack's kind is NONE.
    if (Engine::Animator* a = animator.Get()) a->SetBool("Heal", false);
    if (Engine::GameObject* weapons = weaponContainer.Get()) weapons->SetActive(true);
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    const Match::ActorData* data = actor->Fields.actorData(*frame);
    GameplayUI& display = CombatDisplay();
    // Each case that reaches the end of the switch sets this pointer and NONE returns, which is
    // what makes the dereference below valid. A new kind of pack must set it or return too.
    const std::string* effect = nullptr;
    switch (CombatPackType(*actor, *frame)) {
        case Match::AMELIORATORS_TYPES::HP:
            // Called for remote actors as well: SetHP writes the bar passed in only for the local
            // view and otherwise turns to the view's own floating lifebar.
            if (data != nullptr) SetHP(display.lifebar.Get(), ViewFloat(actor->Stats.HP), ViewFloat(data->baseHP));
            if (isLocal)
                if (AmelioratorButton* heal = display.healButton.Get()) heal->SetNumberText(actor->Fields.lifePackNumber);
            effect = &FXOnHeal;
            break;
        case Match::AMELIORATORS_TYPES::SHIELD:
            if (isLocal) {
                if (data != nullptr)
                    SetHP(display.shieldBar.Get(), ViewFloat(actor->Stats.Shield), ViewFloat(data->baseShield));
                if (AmelioratorButton* shield = display.shieldButton.Get())
                    shield->SetNumberText(actor->Fields.shieldPackNumber);
            } else if (Lifebar* own = lifebar.Get()) {
                own->ShowArmorIcon();
            }
            effect = &FXOnShield;
            break;
        case Match::AMELIORATORS_TYPES::NONE:
            return;
    }
    CombatPlayFX(*effect, transform()->position(), transform()->up());
}

// ---- Hits ----

void ActorView::ShowDamageNumber(const std::string& text, DMG_TYPE type) {
    Engine::GameObject* panel = dmgPanel.Get();
    // The number is parented to dmgPanel, or to nothing when the panel is gone.
    Engine::GameObject* number = Framework::GameObjectPoolExtensions::Clone(
        dmgTemplate.Get(), DmgNumbers::PoolId, panel != nullptr ? panel->transform() : nullptr, false,
        DmgNumbers::PoolCapacity);
    if (number == nullptr) return;
    // A number from the pool may have been used before, so its transform is reset and it is
    // switched on before the new text and kind are given to it.
    Framework::EngineHelper::Reset(number->transform());
    number->SetActive(true);
    if (DmgNumbers* shown = number->GetComponent<DmgNumbers>()) shown->InitDmg(text, type);
}

void ActorView::ShowMissEffect() { ShowDamageNumber("Miss", DMG_TYPE::NEUTRAL); }

void ActorView::OnActorDamaged(const Match::EventOnActorDamaged& e) {
    const Match::HitEffectParams& dmg = e.dmg();
    // Only the victim's view reacts. Within it, some feedback depends on who shot, some on whether
    // the victim is local, and the flash and impact effect are shown in either case.
    if (!IsOwn(dmg.target)) return;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    const Match::ActorData* data = actor->Fields.actorData(*frame);
    GameplayUI& display = CombatDisplay();
    // Life and shield are tested separately, so a hit that touches both refreshes both bars of the
    // local player. The bars take the values left in the current frame, not the event's damage.
    if (e.onLife() && data != nullptr) SetHP(display.lifebar.Get(), ViewFloat(actor->Stats.HP), ViewFloat(data->baseHP));

    // The number over the victim, only on the device of the player who dealt the hit.
    const Match::Actor* shooter = frame->GetActor(Match::EntityRefActor(dmg.shooter));
    if (shooter != nullptr && ViewIsLocalPlayer(*shooter)) {
        // Shield takes precedence over a critical hit: a critical hit on the shield is shown as
        // SHIELD. The impact effect below follows the same order.
        const DMG_TYPE type = e.onShield() ? DMG_TYPE::SHIELD : e.isCrit() ? DMG_TYPE::CRIT : DMG_TYPE::NEUTRAL;
        // Rounded to the nearest whole number, so a hit of 12.75 is shown as 13.
        ShowDamageNumber(std::to_string(std::lround(ViewFloat(e.value()))), type);
        // The reticle is expected as the panel's first child; the count is tested first because an
        // empty panel has no child 0.
        if (Engine::GameObject* reticles = reticlePanel.Get(); reticles != nullptr && reticles->transform()->childCount() > 0)
            if (auto* reticle = reticles->transform()->GetChild(0)->gameObject()->GetComponent<MovingReticle>())
                reticle->ShowHitEffect();
    }

    if (isLocal) {
        HUDManager::Instance()->Haptic();
        if (CameraManager::Exists()) CameraManager::Instance()->DefaultScreenShake();
        if (e.onShield() && data != nullptr)
            SetHP(display.shieldBar.Get(), ViewFloat(actor->Stats.Shield), ViewFloat(data->baseShield));
        // The health the local player lost, by who dealt it (whole points).
        if (shooter != nullptr) {
            // The value is fixed point with 16 fractional bits, and the shift drops the fraction:
            // 12.75 is stored as 835584 and adds 12 here, while the floating number above rounds
            // it to 13.
            const float lost = static_cast<float>(e.value().RawValue >> 16);
            // Whatever is not an inmate is counted as police. A shooter already gone from the
            // frame adds to neither total.
            if (shooter->Fields.actorType == Match::ACTOR_TYPE::INMATE)
                UserData::EOGinfo.lostHPsByInmates += lost;
            else
                UserData::EOGinfo.lostHPsByPolice += lost;
        }
    } else if (e.onShield() && ViewFloat(actor->Stats.Shield) <= 0) {
        if (Lifebar* own = lifebar.Get()) own->HideArmorIcon();
    }

    if (TintModifier* tints = TintModifier::Instance())
        if (Engine::SkinnedMeshRenderer* mesh = characterMesh.Get()) tints->Flash(mesh, "default");
    const std::string& effect = e.onShield() ? FXImpactShield : e.isCrit() ? FXImpactCrit : FXImpact;
    // Raised one unit above the view's origin, unlike the pack and death effects, which play at
    // the origin itself.
    CombatPlayFX(effect, transform()->position() + Engine::Vector3{0, 1, 0}, transform()->up());
}

// ---- Deaths and kills ----

void ActorView::OnActorDied(const Match::EventOnActorDied& e) {
    const Match::HitEffectParams& dmg = e.dmg();
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return;
    // The same event concerns two views. The killer's view may switch on its marker, so that part
    // has to come before the return that leaves only the victim's view to go on.
    const auto [victim, killer] = CombatActorsOf(*frame, dmg);
    // The marker over the inmate who killed the local player.
    if (IsOwn(dmg.shooter) && victim != nullptr && killer != nullptr && ViewIsLocalPlayer(*victim) &&
        killer->Fields.actorType == Match::ACTOR_TYPE::INMATE)
        if (Engine::GameObject* bounty = bountyContainer.Get()) bounty->SetActive(true);

    if (!IsOwn(dmg.target)) return;
    const Match::Actor* actor = Actor();
    const Match::ActorData* data = actor != nullptr ? actor->Fields.actorData(*frame) : nullptr;
    // The bar is written as 0 outright instead of from the record's HP. If the record or its data
    // is gone the bar is left alone, but the effect and the hiding below still happen.
    if (data != nullptr) SetHP(CombatDisplay().lifebar.Get(), 0, ViewFloat(data->baseHP));
    // The lowest tier shows no death effect.
    if (Internal::ViewQualityTier() >= 1)
        CombatPlayFX(Options::Instance()->displayBlood ? FXOnDeath : FXOnDeathNonViolent, transform()->position(),
                     transform()->up());
    gameObject()->SetActive(false);
}

void ActorView::OnActorFragged(const Match::EventOnActorFragged& e) {
    const Match::HitEffectParams& dmg = e.dmg();
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return;
    const auto [victim, killer] = CombatActorsOf(*frame, dmg);
    const bool isShooter = IsOwn(dmg.shooter);
    // Kills are counted on the local killer's view alone, so one kill is not counted again by the
    // victim's view. The killer's record is needed below for its type and its weapon.
    if (!isShooter || !isLocal || killer == nullptr) return;
    EndOfGameInfo& stats = UserData::EOGinfo;

    // A victim without a nickname gives no kill text and no kill.
    if (victim != nullptr && victim->Fields.nickname[0] != 0) {
        CombatDisplay().KillText(GameManager::GetActorNicknameAsString(victim->Fields));
        ++stats.totalFrags;
        // The type tested is the killer's, so this counts kills made while playing as a cop, not
        // cops killed.
        if (killer->Fields.actorType == Match::ACTOR_TYPE::COP) ++stats.copKills;
        // Derived from the other two each time, so they must be updated first: with 5 kills in
        // total and 2 made as a cop, 3 remain for the inmate.
        stats.inmateFrags = stats.totalFrags - stats.copKills;
    }

    // The weapon of the kill scores in either case.
    const Match::Weapon* weapon = frame->GetWeapon(*killer->Fields.weapons(killer->Fields.currentWeaponIndex));
    const Match::WeaponData* weaponData = weapon != nullptr ? weapon->Fields.weaponData(*frame) : nullptr;
    // The Guid is the key of both score tables, so a weapon without one is left out of them.
    if (weaponData == nullptr || weaponData->Guid().empty()) return;
    CombatAddWeaponScore(stats.bestWeaponDict, weaponData->Guid());
    CombatAddWeaponScore(stats.bestWeaponKilledDict, weaponData->Guid());
}

void ActorView::OnKillNumberChanged(const Match::EventOnKillNumberChanged& e) {
    // The count shown comes from the event and is separate from the totals kept in EOGinfo.
    if (IsOwn(e.actor()) && isLocal) CombatDisplay().UpdateKillCount(e.killNumber(), false);
}

void ActorView::OnCopKillNumberChanged(const Match::EventOnCopKillNumberChanged& e) {
    if (IsOwn(e.actor()) && isLocal) CombatDisplay().UpdateZudidunerStopped(e.copKillNumber(), e.valueEarned());
}

// ---- Revenge ----

void ActorView::OnCopRevenge(const Match::EventOnCopRevenge& e) {
    if (!IsOwn(e.actor())) return;
    const Match::Actor* actor = Actor();
    if (actor == nullptr) return;
    // Worked out again from the current record, and the result stays in the field, so later
    // handlers of this view use it too.
    isLocal = ViewIsLocalPlayer(*actor);
    if (!isLocal) return;
    // The revenge effect plays in front of the main camera.
    Engine::Camera* camera = Engine::Camera::main();
    if (const Engine::GameObject* revenge = FXRevenge.Get(); revenge != nullptr && camera != nullptr) {
        // Parented to the camera, so the effect moves with it; the offset and scale set next are
        // relative to the camera.
        Engine::GameObject* copy = Engine::Object::Instantiate(revenge, camera->transform());
        copy->transform()->SetLocalPosition(RevengeOffset);
        copy->transform()->SetLocalScale(Engine::Vector3::one());
        copy->SetActive(true);
    }
    // The panel and the statistic do not depend on the effect: without a template or a main camera
    // the revenge still counts.
    CombatDisplay().ShowRevengePanel();
    UserData::EOGinfo.revengeSuccess = true;
}

}  // namespace Game
