// ActorSystem: interactions (picking up a weapon, hiding in a movable prop, breaking open a
// prop somebody hides in), leaving a hiding object, and telling bots that the pickup they
// were heading for is gone.

#include <vector>

#include "platform/sim/AIBlackboardStore.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/PickupCollection.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

// The damage that breaks the hiding object at once: its data's full life.
FP FullLifeOf(const Frame& f, const DynamicDestructible& object) {
    const DestructibleData* data = DestructibleData::GetDynamicDestructibleData(f, object.Fields.index);
    Lockstep::Assert(data != nullptr, [&] { return "ActorSystem: the movable prop of index " + std::to_string(object.Fields.index) +
                                          " has no data in the map"; });
    return data->baseHP;
}

// Goes through the ordinary damage signal with the prop's full life as the amount, so a prop that
// is already damaged breaks as well. The occupant is let go in DestroyDynamicDestructible, not
// here.
void BreakHidingObject(Frame& f, const DynamicDestructible& object, EntityRef actor) {
    f.Signals().DamageDestructible(object.Fields.index, object.EntityRef(), FullLifeOf(f, object), actor, true);
}

}  // namespace

// Accepts an object only if UpdateInteractibleObjects listed it for this actor, which ties the
// request from the input to the distance and room checks made there. The empty reference is
// refused first because unused places in the list hold it and it would otherwise match.
bool ActorSystem::InteractObjectIsValid(const Actor& actor, EntityRef object) {
    if (object == EntityRef::None) {
        return false;
    }
    for (const EntityRef& listed : actor.Fields._interactibleObjects) {
        if (listed == object) {
            return true;
        }
    }
    return false;
}

void ActorSystem::Interact(Frame& f, Actor* actor) {
    const EntityRef object = actor->InputComponent.interactObject;
    if (!InteractObjectIsValid(*actor, object)) {
        return;
    }
    if (object.Type() == EntityTypes::Pickup) {
        Pickup* pickup = f.GetPickup(EntityRefPickup(object));
        const PickupData* data = pickup != nullptr ? pickup->Fields.pickupData(f) : nullptr;
        // A loot box is opened by standing at it, not by interaction.
        if (data == nullptr || data->type == PICKUP_TYPES::LOOTBOX) {
            return;
        }
        // The event and the collection both come before the CollectPickup signal, which announces
        // that the pickup has been taken.
        f.Events().OnPickupCollected(actor->EntityRef(), data);
        PickupCollection::OnCollect(f, *data, pickup, actor);
        f.Signals().CollectPickup(object);
        return;
    }
    if (object.Type() == EntityTypes::DynamicDestructible) {
        DynamicDestructible* prop = f.GetDynamicDestructible(EntityRefDynamicDestructible(object));
        if (prop == nullptr) {
            return;
        }
        // The prop found here is normally another actor's, since UpdateInteractibleObjects leaves
        // out the one the actor hides in himself.
        if (prop->Fields.playerHide != EntityRef::None) {
            // Somebody hides in it: break it open, and leave one's own hiding object too.
            BreakHidingObject(f, *prop, actor->EntityRef());
            OnActorUnhidden(f, actor->EntityRef());
        } else {
            HideInObject(f, actor, prop);
        }
    }
}

// Rebuilds the actor's list from scratch: props are gathered first, then pickups, and what exceeds
// the fixed size is dropped from the end. If the list held 4 entries and 3 props and 2 pickups
// were near, the second pickup would be left out.
void ActorSystem::UpdateInteractibleObjects(Frame& f, Actor* actor) {
    const ActorData& data = ActorCommon::DataOf(f, *actor);
    const FPVector2 position = actor->Transform2D.Position;
    std::vector<EntityRef> found;

    DynamicDestructibleIterator props = f.GetAllDynamicDestructibles(false);
    while (props.Next()) {
        const DynamicDestructible& prop = *props.Current;
        // A prop exactly at interactDistance still counts as near, and the pickup test below draws
        // the limit at the same point.
        if (!prop.Fields.alive || FPVector2::Distance(prop.Transform2D.Position, position) > data.interactDistance ||
            prop.Fields.playerHide == actor->EntityRef()) {
            continue;
        }
        const DestructibleData* record = DestructibleData::GetDynamicDestructibleData(f, prop.Fields.index);
        if (record != nullptr && record->canStash && ZudiduUtils::IsInSameRoom(f, prop.Fields.room, *actor)) {
            found.push_back(prop.EntityRef());
        }
    }
    PickupIterator pickups = f.GetAllPickups(false);
    while (pickups.Next()) {
        const Pickup& pickup = *pickups.Current;
        const PickupData* record = pickup.Fields.pickupData(f);
        // Loot boxes are listed along with weapons although Interact does not open them; other
        // kinds of pickup do not enter the list.
        if (record == nullptr || (record->type != PICKUP_TYPES::WEAPON && record->type != PICKUP_TYPES::LOOTBOX)) {
            continue;
        }
        if (FPVector2::Distance(pickup.Transform2D.Position, position) <= data.interactDistance &&
            ZudiduUtils::IsInSameRoom(f, pickup.Fields.room, *actor)) {
            found.push_back(pickup.EntityRef());
        }
    }
    // Writes all places, the unused ones as None, so that no object from an earlier update stays
    // available.
    for (int32_t i = 0; i < ActorFields::interactibleObjectsSize; ++i) {
        *actor->Fields.interactibleObjects(i) = static_cast<size_t>(i) < found.size() ? found[static_cast<size_t>(i)] : EntityRef::None;
    }
}

// Links both sides: the prop's playerHide names the actor and the actor's hiddingPlace names the
// prop. OnHit follows the second link to pass damage on, and DestroyDynamicDestructible follows
// the first to free the occupant, so the two have to be set together.
void ActorSystem::HideInObject(Frame& f, Actor* actor, DynamicDestructible* object) {
    if (actor->Fields.hiddingPlace != EntityRef::None) {
        // The old prop is broken before hiddingPlace is overwritten, because OnActorUnhidden finds
        // it through that field.
        OnActorUnhidden(f, actor->EntityRef());
    }
    object->Fields.playerHide = actor->EntityRef();
    actor->Fields.hiddingPlace = object->EntityRef();
    // The actor takes over the prop's whole transform, so his position is the prop's while he
    // hides and distance checks measure from there.
    actor->Transform2D = object->Transform2D;
    object->DynamicBody.Enabled = false;
    f.Events().OnActorHidden(actor->EntityRef(), object->EntityRef());
}

// A request to leave rather than the leaving itself: it damages the prop, and the links are undone
// once the prop is destroyed. An actor who is not hiding is ignored, so callers need not check
// first.
void ActorSystem::OnActorUnhidden(Frame& f, EntityRef actorRef) {
    Actor* actor = LevelRules::ActorOf(f, actorRef);
    if (actor == nullptr || actor->Fields.hiddingPlace == EntityRef::None) {
        return;
    }
    const DynamicDestructible* object = f.GetDynamicDestructible(EntityRefDynamicDestructible(actor->Fields.hiddingPlace));
    if (object == nullptr) {
        // The hiding object no longer exists, so nothing holds the actor any more.
        actor->Fields.hiddingPlace = EntityRef::None;
        return;
    }
    // The actor leaves only when the object breaks (DestroyDynamicDestructible).
    BreakHidingObject(f, *object, actorRef);
}

void ActorSystem::DestroyDynamicDestructible(Frame& f, EntityRef destructible) {
    DynamicDestructible* object =
        destructible.Type() == EntityTypes::DynamicDestructible ? f.GetDynamicDestructible(EntityRefDynamicDestructible(destructible)) : nullptr;
    if (object == nullptr || object->Fields.playerHide == EntityRef::None) {
        return;
    }
    // The occupant is copied before the link is cleared, as he is still needed for the lookup and
    // the event.
    const EntityRef occupant = object->Fields.playerHide;
    object->Fields.playerHide = EntityRef::None;
    Actor* actor = LevelRules::ActorOf(f, occupant);
    if (actor == nullptr) {
        return;
    }
    // Cleared only if it still names this prop; an actor who has meanwhile hidden in another one
    // keeps his new hiding place.
    if (actor->Fields.hiddingPlace == object->EntityRef()) {
        actor->Fields.hiddingPlace = EntityRef::None;
    }
    f.Events().OnActorUnhidden(occupant);
}

// Goes through the bots that have blackboard memory and raises the event on those whose stored
// pickup target is the collected one. Several bots may have been after the same pickup, so the
// loop does not stop at the first match.
void ActorSystem::CollectPickup(Frame& f, EntityRef pickup) {
    const Lockstep::EntityId collected = pickup.ToEntityId();
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        Actor* actor = actors.Current;
        const Lockstep::EntityId id = actor->EntityRef().ToEntityId();
        if (ActorCommon::IsHumanDriven(*actor) || !f.Blackboards().Has(id)) {
            continue;
        }
        if (f.Blackboards().GetEntityRef(id, BotBehaviour::PickupTargetKey) == collected) {
            ActorCommon::TriggerBotEvent(f, actor, BotBehaviour::PickupCollectedEvent);
        }
    }
}

}  // namespace Match
