#pragma once
// PickupView: the presentation of one simulated pickup (a weapon, money, a heal or shield
// pack, a token, a loot box, ammunition). It sits on the scene object the entity views make
// for the pickup, beside the entity link that names it, and never writes the simulation.
//
//   - Shown only while the local player's actor is in the pickup's room: decided on the
//     view's first frame from the room's player slots, then by the local player's room
//     events (a pickup outside every room stays hidden). The handlers run while the object
//     is hidden too.
//   - The gather bar (fill, may be none) fills with frame time against timeToCollect while
//     the local player stands on the pickup: from its trigger enter until its trigger exit,
//     the picker's death, or the view going away. A weapon is gathered in its
//     pickupTimeWhenNoWeapon when the player has a free second or third weapon slot. The
//     bar only displays: the simulation decides when the pickup is collected.
//   - Weapons and loot boxes are interactable objects of the heads-up display while the
//     view lives (GameplayUI::allInteractibles); their buttons show the chest icon or the
//     weapon's icon (GetSprite).
//   - Collected (the view goes while its runner still presents a frame without the pickup):
//     the collect effect above the lowest quality level and the collect sound.
//
// Subscribed when created to the pickup trigger enter and exit, actor death and room enter
// and exit events; every event of a kind reaches every pickup view, which keeps those about
// its own pickup (the whole entity reference) and the local player. Main thread only.

#include <cstdint>
#include <string>

#include "game/common/InteractableView.h"
#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/sim/FP.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/state/Entities.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Events.h"
#include "sim/systems/data/PickupData.h"

namespace Match {
class Frame;
}

namespace Game {

class PickupView final : public Engine::Behaviour, public IInteractableView {
public:
    static constexpr const char* ChestIconPath = "UI/Textures/Icons/Chest_icon";
    static constexpr const char* StartFailure = "FIX ME: exeption on PickupView:Start ";
    // The name of the gather bar's image below the view's object, bound when it is made.
    static constexpr const char* FillName = "GatherFill";
    static constexpr int SubscriptionCount = 5;

    // ---- Level content ----
    // The named effect played where the pickup was collected (none when empty), and the
    // sound played there.
    std::string FXOnPickup;
    std::string SoundFXOnPickup;
    Engine::Handle<Engine::UI::Image> fill;

    // ---- State ----
    Engine::Handle<Lockstep::EntityLink> _entityViewRoot;
    Lockstep::FP timeToCollect;
    Lockstep::FP currentCollectTime;
    // The local player's actor while it gathers this pickup, else none.
    Match::EntityRef picker;
    // What the view keeps of the pickup's record, read on its first frame: its data and its
    // room, which do not change while the pickup exists.
    struct PickupInfo {
        const Match::PickupData* pickupData = nullptr;
        Match::EntityRef room;
    };
    PickupInfo pickup;

    // ---- Operations ----
    // The picture of the pickup's button: the chest icon for a loot box, the weapon's icon
    // for a weapon, none for the other kinds.
    const Engine::Texture2D* GetSprite() const override;
    // Reads the pickup again; a weapon or a loot box becomes an interactable object of the
    // heads-up display (an entry already there for the entity is replaced).
    void AddPickupInteractable();
    // The collect effect (above the lowest quality level) and sound at the view, and the
    // pickup no longer interactable.
    void OnPickupCollected();
    void CancelGather();
    // A free weapon slot 1 or 2 (slot 0 is not looked at).
    static bool PlayerHasAnEmptySlot(const Match::Actor& actor);

    // ---- Handlers ----
    void OnPickupTriggerEnter(const Match::EventOnPickupTriggerEnter& e);
    void OnPickupTriggerExit(const Match::EventOnPickupTriggerExit& e);
    void OnActorDied(const Match::EventOnActorDied& e);
    void OnRoomEnter(const Match::EventOnRoomEnter& e);
    void OnRoomExit(const Match::EventOnRoomExit& e);

    // The pickup's entity reference (none without a link), and whether a reference is it.
    Match::EntityRef OwnRef() const;
    bool IsOwn(const Match::EntityRef& ref) const;
    // The pickup's record in the current frame, or null (gone, or no runner).
    Match::Pickup* Pickup() const;
    bool started() const { return _started; }
    int Subscriptions() const { return _subscriptions.Count(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Start() override;
    // Whether the local player's actor is listed in the room's player slots.
    static bool LocalPlayerIsIn(Match::Frame& frame, const Match::EntityRef& room);
    Match::PICKUP_TYPES Kind() const;
    void RemoveInteractable();

    bool _started = false;
    Internal::EventSubscriptions _subscriptions;
};

}  // namespace Game
