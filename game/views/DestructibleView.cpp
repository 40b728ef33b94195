/*
 * Turns the simulation's destructible events into what the player sees and into end-of-game
 * statistics. Awake gathers the renderers, animator and link and subscribes. Each handler first
 * checks that the event names this prop, by index or by linked entity, and only then flashes,
 * sparkles, notes the hiding actor or destroys. Both destruction events end in
 * DestroyDestructible, which hides the object before it deals with effects and scores.
 */
#include "game/views/DestructibleView.h"

#include <optional>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/progression/UserData.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Transform.h"
#include "sim/state/Frame.h"

namespace Game {

namespace {

bool DestructibleIsNone(const Match::EntityRef& ref) { return ref == Match::EntityRef::None; }

// The effects of a destruction are skipped on the lowest quality level.
bool DestructibleEffectsWanted() {
    using Framework::Diagnostics::QualitySettingsManager;
    // The quality manager's index is preferred, and the engine's own level is asked only when
    // there is no manager. In both cases 0 means no effects.
    if (QualitySettingsManager* quality = QualitySettingsManager::Instance()) return quality->currentQualityIndex >= 1;
    return Engine::QualitySettings::GetQualityLevel() >= 1;
}

}  // namespace

// ---- Creation and destruction ----

void DestructibleView::Awake() {
    Engine::Transform* parent = transform()->parent();
    if (parent != nullptr && data.type == Match::DESTRUCTIBLE_TYPE::DYNAMIC) parent->gameObject()->SetActive(false);
    if (data.type == Match::DESTRUCTIBLE_TYPE::DYNAMIC && data.index <= 0)
        if (Lockstep::EntityLink* link = gameObject()->GetComponent<Lockstep::EntityLink>())
            entityViewRoot = Engine::Handle<Lockstep::EntityLink>(link);
    rends.clear();
    // Searched once, so a mesh added below the object later does not flash.
    for (Engine::MeshRenderer* rend : gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(false))
        rends.emplace_back(rend);
    // A hit flashes them: made ready now, with the view, rather than on the frame of the hit.
    if (TintModifier* tints = TintModifier::Instance())
        for (const auto& rend : rends) tints->Prepare(rend.Get());
    animator = Engine::Handle<Engine::Animator>(gameObject()->GetComponentInChildren<Engine::Animator>(true));

    _subscriptions.Add(this, &DestructibleView::OnDestructibleBecomeEpic);
    _subscriptions.Add(this, &DestructibleView::OnDestructibleDamaged);
    _subscriptions.Add(this, &DestructibleView::OnDynamicDestructibleDamaged);
    _subscriptions.Add(this, &DestructibleView::OnActorHidden);
    // The kind is read once, here; changing data.type afterwards does not move the subscription.
    if (data.type == Match::DESTRUCTIBLE_TYPE::STATIC)
        _subscriptions.Add(this, &DestructibleView::OnDestructibleDestroyed);
    else
        _subscriptions.Add(this, &DestructibleView::OnDynamicDestructibleDestroyed);
}

// The subscriptions point at this object, so they must not outlive it.
void DestructibleView::OnDestroy() { _subscriptions.Clear(); }

// ---- Identity ----

bool DestructibleView::IsOwnIndex(Lockstep::FP index) const { return index == Lockstep::FP::FromInt(data.index); }

// Builds the reference anew from the link on each call. The result is empty when the link was
// never taken or no longer exists, and callers then treat the prop as nobody's.
std::optional<Match::EntityRef> DestructibleView::LinkedEntity() const {
    const Lockstep::EntityLink* link = entityViewRoot.Get();
    if (link == nullptr) return std::nullopt;
    const Lockstep::EntityId& id = link->EntityRef();
    return Match::EntityRef{id.Index, id.Version, static_cast<Match::EntityTypes>(id.Type)};
}

// Index, version and type must all agree: with a link to index 5, version 1, an event for index 5,
// version 2 is ignored.
bool DestructibleView::IsOwnEntity(const Match::EntityRef& destructible) const {
    const std::optional<Match::EntityRef> own = LinkedEntity();
    return own.has_value() && *own == destructible;
}

// ---- Handlers ----

void DestructibleView::OnDestructibleBecomeEpic(const Match::EventOnDestructibleBecomeEpic& e) {
    if (!IsOwnIndex(e.index())) return;
    // The prop objects carry no extruded 2D collider on the engine side, so the sparkle
    // stands at the prop's own height.
    constexpr float height = 0;
    // Set before the pool is asked for, so the prop counts as rare even when no effect can be
    // shown.
    rare = true;
    FXManager* fx = FXManager::Instance();
    if (fx == nullptr) return;
    Engine::Transform* own = transform();
    const auto [id, clone] =
        fx->CloneFX(FXShiny, own, own->position() + Engine::Vector3(0, height, 0), own->forward(), ShinyDurationSeconds);
    // Kept before the clone is checked, because RecycleSparkle needs the id to hand the effect
    // back.
    FXRecyclingID = id;
    const Engine::BoxCollider* box = gameObject()->GetComponent<Engine::BoxCollider>();
    if (clone == nullptr || box == nullptr) return;
    if (Engine::ParticleSystem* system = clone->GetComponentInChildren<Engine::ParticleSystem>(true)) {
        // Fits the emission shape to the prop's box, so the sparkle covers the prop; without a box
        // the effect keeps its own shape.
        system->shape().position = box->center();
        system->SetShapeScale(box->size());
    }
}

void DestructibleView::OnDestructibleDamaged(const Match::EventOnDestructibleDamaged& e) {
    if (IsOwnIndex(e.index())) Flash();
}

void DestructibleView::OnDynamicDestructibleDamaged(const Match::EventOnDynamicDestructibleDamaged& e) {
    if (IsOwnEntity(e.destructible())) Flash();
}

void DestructibleView::OnActorHidden(const Match::EventOnActorHidden& e) {
    // Remembered for AnimateHiding, which reads this actor's motion each frame.
    if (IsOwnEntity(e.destructible())) actorHide = e.actor();
}

void DestructibleView::OnDestructibleDestroyed(const Match::EventOnDestructibleDestroyed& e) {
    if (IsOwnIndex(e.index())) DestroyDestructible(e.actor());
}

void DestructibleView::OnDynamicDestructibleDestroyed(const Match::EventOnDynamicDestructibleDestroyed& e) {
    if (IsOwnEntity(e.destructible())) DestroyDestructible(e.actor());
}

void DestructibleView::Flash() {
    if (!gameObject()->activeInHierarchy()) return;
    TintModifier* tints = TintModifier::Instance();
    if (tints == nullptr) return;
    for (const auto& rend : rends)
        if (Engine::Renderer* r = rend.Get()) tints->Flash(r, FlashPreset);
}

// ---- Destruction ----

void DestructibleView::DestroyDestructible(const Match::EntityRef& actorRef) {
    // Only the effect is given back here. The flag stays set, since the rare count further down
    // still reads it.
    if (rare) RecycleSparkle();
    gameObject()->SetActive(false);
    alive = false;

    Match::Frame* frame = ViewFrame();
    // The prop is already hidden and marked dead by now. A missing frame or a destroyer that is
    // not an actor skips just the effects and the records.
    if (frame == nullptr || actorRef._type != Match::EntityTypes::Actor) return;
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(actorRef));
    if (actor == nullptr || DestructibleIsNone(actor->EntityRef())) return;
    const bool local = ViewIsLocalPlayer(*actor);

    Engine::Transform* own = transform();
    const Engine::Vector3 scale = own->lossyScale();
    // One scale height above the origin along the prop's up axis: an upright prop at (2, 0, 3)
    // with scale 1.5 plays its effects at (2, 1.5, 3).
    const Engine::Vector3 at = own->position() + own->up() * scale.y;
    if (DestructibleEffectsWanted())
        if (FXManager* fx = FXManager::Instance())
            for (const std::string& name : FXOnDestroy) fx->EmitFX(name, 1, at, own->forward(), scale);

    // Effects play whichever actor broke the prop; the statistics below belong to the local player
    // alone.
    if (!local) return;
    if (rare) ++UserData::EOGinfo.shinyDestroyed;
    AddWeaponPoints(*actor);
}

// Credits the weapon in hand at the time of the call, if its record and data can be found. The
// money value is added separately, so it counts even when no weapon could be credited.
void DestructibleView::AddWeaponPoints(const Match::Actor& actor) {
    EndOfGameInfo& stats = UserData::EOGinfo;
    Match::Frame* frame = ViewFrame();
    const Match::EntityRefWeapon current = *actor.Fields.weapons(actor.Fields.currentWeaponIndex);
    if (frame != nullptr && !(current == Match::EntityRefWeapon::None)) {
        const Match::Weapon* weapon = frame->GetWeapon(current);
        const Match::WeaponData* weaponData = weapon != nullptr ? weapon->Fields.weaponData(*frame) : nullptr;
        // The GUID is the key in both tables, so weapons sharing the same data share one score,
        // and data without a GUID earns none.
        if (weaponData != nullptr && !weaponData->Guid().empty()) {
            // A missing entry starts at 0.
            stats.bestWeaponDict[weaponData->Guid()] += EndOfGameInfo::BW_DESTRUCTION_GAIN;
            stats.bestWeaponDestructDict[weaponData->Guid()] += EndOfGameInfo::BW_DESTRUCTION_GAIN;
        }
    }
    stats.destruction += ViewFloat(data.moneyValue);
}

void DestructibleView::RecycleSparkle() {
    if (FXManager::Exists()) FXManager::Instance()->ManualRecycle(FXRecyclingID);
}

void DestructibleView::ResetDestructible() {
    // Makes a repeated call harmless: the first one clears the flag, so the effect is not handed
    // back here twice.
    if (!rare) return;
    RecycleSparkle();
    rare = false;
}

// ---- Interactable registration ----

void DestructibleView::AddStaticInteractable() {
    const std::optional<Match::EntityRef> own = LinkedEntity();
    // A static prop has no link and stops here, as does a dynamic one that cannot hide an actor.
    if (!own.has_value() || !data.canStash) return;
    // A registration already present (the level hook run twice) is replaced, not refused.
    GameplayUI::allInteractibles.insert_or_assign(*own, entityViewRoot);
}

void DestructibleView::RemoveStaticInteractable() {
    // Does not look at canStash: erasing a key that was not registered changes nothing.
    if (const std::optional<Match::EntityRef> own = LinkedEntity()) GameplayUI::allInteractibles.erase(*own);
}

}  // namespace Game
