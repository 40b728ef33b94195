/*
 * Drives one pickup's on-screen state from simulation events and frame time. Awake binds the
 * entity link and the gather bar and subscribes; Start, run by the engine or by the first update,
 * copies the pickup's data and room into the view, registers its button and sets the first
 * visibility. The trigger handlers then set picker, timeToCollect and currentCollectTime, which
 * Update turns into the bar's fill, while the room handlers switch the object on and off.
 * OnDestroy unsubscribes and asks the current frame whether the pickup was collected.
 */
#include "game/views/PickupView.h"

#include <string>

#include "framework/app/SoundManager.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/util/EngineHelper.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/views/ExitInfo.h"
#include "game/views/FXManager.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sim/Log.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/FloatToFP.h"

namespace Game {

namespace {

bool PickupIsNone(const Match::EntityRef& ref) { return ref == Match::EntityRef::None; }

// A kind whose pickups get an on-screen button.
bool PickupIsInteractable(Match::PICKUP_TYPES kind) {
    // GetSprite has a picture for just these two kinds, so a kind added here needs a case there
    // too, or its button gets a null picture.
    return kind == Match::PICKUP_TYPES::WEAPON || kind == Match::PICKUP_TYPES::LOOTBOX;
}

// Above the lowest quality level: the quality manager's, or the engine's without one.
bool PickupAboveLowestQuality() {
    using Framework::Diagnostics::QualitySettingsManager;
    if (const QualitySettingsManager* quality = QualitySettingsManager::Instance()) return quality->currentQualityIndex > 0;
    return Engine::QualitySettings::GetQualityLevel() > 0;
}

}  // namespace

// ---- Creation and destruction ----

void PickupView::Awake() {
    // OwnRef, IsOwn and Pickup work through this link; without one they answer none, false and
    // null, and no button is registered.
    _entityViewRoot = Engine::Handle<Lockstep::EntityLink>(gameObject()->GetComponent<Lockstep::EntityLink>());
    if (Engine::Transform* bar = Framework::EngineHelper::FindChildRecursively(transform(), FillName))
        fill = Engine::Handle<Engine::UI::Image>(bar->gameObject()->GetComponent<Engine::UI::Image>());
    // SubscriptionCount in the header counts these five, so the two must be kept in step.
    _subscriptions.Add(this, &PickupView::OnPickupTriggerEnter);
    _subscriptions.Add(this, &PickupView::OnPickupTriggerExit);
    _subscriptions.Add(this, &PickupView::OnActorDied);
    _subscriptions.Add(this, &PickupView::OnRoomEnter);
    _subscriptions.Add(this, &PickupView::OnRoomExit);
}

void PickupView::OnDestroy() {
    _subscriptions.Clear();
    // The view goes with its entity: when the runner still presents a frame and the pickup is
    // no longer in it, it was collected. Otherwise (the match ending, the views cleared) only
    // its button goes.
    if (ViewFrame() != nullptr && Pickup() == nullptr)
        OnPickupCollected();
    else
        RemoveInteractable();
}

// ---- Start ----

void PickupView::Update() {
    if (!_started) {
        Start();
        // Start may have just hidden the object, and a hidden pickup shows no gathering.
        if (!gameObject()->activeSelf()) return;
    }
    // picker is set by a local trigger enter and cleared by CancelGather, so an idle pickup does
    // no further work per frame.
    if (PickupIsNone(picker)) return;
    // The frame time is turned into fixed point to match timeToCollect: 0.5 gathered out of 2
    // fills the bar to 0.25.
    currentCollectTime += Lockstep::FloatToFP(Engine::Time::deltaTime());
    // A gather time of zero leaves the bar as it is.
    if (Engine::UI::Image* bar = fill.Get(); bar != nullptr && timeToCollect > Lockstep::FP{})
        bar->SetFillAmount(ViewFloat(currentCollectTime / timeToCollect));
}

void PickupView::Start() {
    if (_started) return;  // the engine's start, or the first update's
    // Set before the record is looked up, so a start that finds none hides the object once and is
    // not repeated every frame.
    _started = true;
    Match::Frame* frame = ViewFrame();
    const Match::Pickup* record = Pickup();
    if (frame == nullptr || record == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    pickup.pickupData = record->Fields.pickupData(*frame);
    pickup.room = record->Fields.room;
    // The button is registered even when the next line hides the object: the entry follows the
    // view's life, not its visibility.
    AddPickupInteractable();
    gameObject()->SetActive(LocalPlayerIsIn(*frame, pickup.room));
}

bool PickupView::LocalPlayerIsIn(Match::Frame& frame, const Match::EntityRef& roomRef) {
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    if (runner == nullptr || roomRef._type != Match::EntityTypes::Room) return false;
    const Match::Room* room = frame.GetRoom(Match::EntityRefRoom(roomRef));
    if (room == nullptr) return false;
    for (int32_t slot = 0; slot < Match::RoomFields::playersSize; ++slot) {
        const Match::EntityRef& ref = *room->Fields.players(slot);
        if (PickupIsNone(ref)) continue;
        // The type is checked before the reference is narrowed, so a slot naming another kind of
        // entity is treated like one whose actor is gone.
        const Match::Actor* actor =
            ref._type == Match::EntityTypes::Actor ? frame.GetActor(Match::EntityRefActor(ref)) : nullptr;
        if (actor == nullptr) {
            // A slot that names no live actor is skipped; the others are still tried.
            Lockstep::Log::Error(std::string(StartFailure) + "room slot " + std::to_string(slot) + " names no actor (" +
                                 std::to_string(ref._index) + ":" + std::to_string(ref._version) + ")");
            continue;
        }
        if (runner->IsLocal(actor->Fields.player.Player())) return true;
    }
    return false;
}

// ---- Queries ----

Match::EntityRef PickupView::OwnRef() const {
    // Rebuilds the match's reference from the link's index, version and type, the form in which
    // events name entities and in which the button's entry is keyed.
    const Lockstep::EntityLink* link = _entityViewRoot.Get();
    if (link == nullptr) return Match::EntityRef::None;
    const Lockstep::EntityId& id = link->EntityRef();
    return {id.Index, id.Version, static_cast<Match::EntityTypes>(id.Type)};
}

// Without a link OwnRef answers none, which would equal a none reference in an event; testing the
// link first keeps an unlinked view from claiming it.
bool PickupView::IsOwn(const Match::EntityRef& ref) const { return _entityViewRoot.Get() != nullptr && ref == OwnRef(); }

// Looked up in the presented frame at each call and not kept, which is how OnDestroy can tell that
// the pickup has left the simulation.
Match::Pickup* PickupView::Pickup() const {
    Match::Frame* frame = ViewFrame();
    const Lockstep::EntityLink* link = _entityViewRoot.Get();
    if (frame == nullptr || link == nullptr) return nullptr;
    const Lockstep::EntityId& id = link->EntityRef();
    if (id.Type != static_cast<int32_t>(Match::EntityTypes::Pickup)) return nullptr;
    return frame->GetPickup(Match::EntityRefPickup(id.Index, id.Version));
}

Match::PICKUP_TYPES PickupView::Kind() const {
    // Before the first frame nothing is known of the pickup: no kind that matters here.
    return pickup.pickupData != nullptr ? pickup.pickupData->type : Match::PICKUP_TYPES::MONEY;
}

// With weapons in slots 0 and 1 only, slot 2 is none and the answer is true; with slots 1 and 2
// taken it is false.
bool PickupView::PlayerHasAnEmptySlot(const Match::Actor& actor) {
    return *actor.Fields.weapons(1) == Match::EntityRefWeapon::None ||
           *actor.Fields.weapons(2) == Match::EntityRefWeapon::None;
}

const Engine::Texture2D* PickupView::GetSprite() const {
    switch (Kind()) {
        case Match::PICKUP_TYPES::LOOTBOX:
            return dynamic_cast<const Engine::Texture2D*>(
                Engine::Resources::Load(ChestIconPath, Engine::ObjectKind::Texture2D));
        case Match::PICKUP_TYPES::WEAPON: {
            // pickupData needs no null test here: Kind() answers MONEY when it is null, so
            // reaching this case proves it is set.
            const auto* weaponPickup = pickup.pickupData->As<Match::PickupDataWeapon>();
            const Match::Frame* frame = ViewFrame();
            if (weaponPickup == nullptr || frame == nullptr) return nullptr;
            // The icon is reached in two steps, from the pickup's reference to the simulation's
            // weapon data and from there to the engine asset; a gap in either gives no picture.
            const Match::WeaponData* weapon = weaponPickup->weapon.Instance(frame->Assets());
            const WeaponDataAsset* asset = weapon != nullptr ? WeaponDataAssetExts::GetEngineAsset(weapon) : nullptr;
            return asset != nullptr ? asset->Icon.Get() : nullptr;
        }
        default:
            return nullptr;
    }
}

// ---- Interactable object and collection ----

void PickupView::AddPickupInteractable() {
    Match::Frame* frame = ViewFrame();
    if (const Match::Pickup* record = Pickup(); record != nullptr && frame != nullptr) {
        pickup.pickupData = record->Fields.pickupData(*frame);
        pickup.room = record->Fields.room;
    }
    // Kind() goes by the data refreshed above or, when the record could not be read, by what an
    // earlier call left in pickup.
    if (_entityViewRoot.Get() == nullptr || !PickupIsInteractable(Kind())) return;
    // One entry per entity: a second registration (a view made again for the same pickup)
    // takes the place of the first.
    GameplayUI::allInteractibles.insert_or_assign(OwnRef(), _entityViewRoot);
}

void PickupView::OnPickupCollected() {
    const Engine::Vector3 position = transform()->position();
    if (PickupAboveLowestQuality() && !FXOnPickup.empty())
        if (FXManager* effects = FXManager::Instance()) effects->PlayFX(FXOnPickup, position, Engine::Vector3(0, 1, 0));
    Framework::SoundManager::Instance()->Play(SoundFXOnPickup, position);
    RemoveInteractable();
}

void PickupView::RemoveInteractable() {
    if (_entityViewRoot.Get() != nullptr) GameplayUI::allInteractibles.erase(OwnRef());
}

// Clearing picker is what stops Update from counting. The two times keep their old values until
// the next trigger enter sets them again.
void PickupView::CancelGather() {
    picker = Match::EntityRef::None;
    if (Engine::UI::Image* bar = fill.Get()) bar->SetFillAmount(0);
}

// ---- Handlers ----

void PickupView::OnPickupTriggerEnter(const Match::EventOnPickupTriggerEnter& e) {
    if (!IsOwn(e.pickup()) || !ExitInfo::IsLocalActor(e.picker())) return;
    Match::Frame* frame = ViewFrame();
    const Match::PickupData* data = frame->FindAsset(e.data());
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(e.picker()));
    // Set before the data is checked, so that a trigger exit or a death also ends a gather whose
    // data was not found.
    picker = e.picker();
    // Each entry counts from zero: leaving after 1 of 2 seconds and coming back shows the full 2
    // seconds again.
    currentCollectTime = Lockstep::FP{};
    if (data == nullptr) {
        // A zero time makes Update leave the bar alone instead of dividing by it.
        timeToCollect = Lockstep::FP{};
        return;
    }
    // A weapon gathered with slot 2 free takes pickupTimeWhenNoWeapon; with slots 1 and 2 taken,
    // for another kind, or with the actor missing from the frame, pickupTime applies.
    const bool quick = Kind() == Match::PICKUP_TYPES::WEAPON && actor != nullptr && PlayerHasAnEmptySlot(*actor);
    timeToCollect = quick ? data->pickupTimeWhenNoWeapon : data->pickupTime;
}

void PickupView::OnPickupTriggerExit(const Match::EventOnPickupTriggerExit& e) {
    if (IsOwn(e.pickup()) && !PickupIsNone(e.picker()) && ExitInfo::IsLocalActor(e.picker())) CancelGather();
}

void PickupView::OnActorDied(const Match::EventOnActorDied& e) {
    // The event is not about a pickup, so there is no IsOwn test; matching the victim with picker
    // finds the views that actor was gathering.
    if (e.dmg().target == picker) CancelGather();
}

void PickupView::OnRoomEnter(const Match::EventOnRoomEnter& e) {
    if (e.room() == pickup.room && ExitInfo::IsLocalActor(e.actor())) gameObject()->SetActive(true);
}

void PickupView::OnRoomExit(const Match::EventOnRoomExit& e) {
    if (!PickupIsNone(e.actor()) && e.room() == pickup.room && ExitInfo::IsLocalActor(e.actor()))
        gameObject()->SetActive(false);
}

}  // namespace Game
