// LevelSystem: the tick of the level (pickups landing and being collected, the two exit
// steps, doors, bushes) and hits on doors.

#include <array>
#include <optional>
#include <string_view>

#include "platform/sim/FPMath.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/PhysicsLayers.h"
#include "sim/state/Frame.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/PickupCollection.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/DoorData.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

using LevelRules::ActorOf;
using LevelRules::MoverRadius;

// An active actor of the tick's walk with his mover radius and position, read once per
// step (no rule of the level moves an actor).
struct ActiveActor {
    Actor* actor = nullptr;
    FP radius;
    FPVector2 position;
};

// The active actors in the frame's walk order, kept in place (at most a pool's worth).
class ActiveActorList {
public:
    explicit ActiveActorList(Frame& f) {
        ActorIterator it = f.GetAllActors(true);
        while (it.Next()) {
            _actors[_count++] = {it.Current, MoverRadius(f, *it.Current), it.Current->Transform2D.Position};
        }
    }
    const ActiveActor* begin() const { return _actors.data(); }
    const ActiveActor* end() const { return _actors.data() + _count; }

private:
    std::array<ActiveActor, KindTraits<Actor>::Capacity> _actors;
    size_t _count = 0;
};

// The distance from the actor to the pickup against the pickup's broad radius plus the
// actor's mover radius: below it (-1) the actor is in reach, above it (1) out of reach.
int32_t ReachOf(const Actor& actor, FP radius, const Pickup& pickup) {
    return LevelRules::CompareDistance(actor.Transform2D.Position, pickup.Transform2D.Position,
                                       pickup.DynamicBody.Shape.BroadRadius + radius);
}

// Whether the actor's mover circle overlaps the object's rectangle: the box extents of its
// asset's shape as width and height, turned by the object's rotation.
bool IsInside(const Actor& actor, FP radius, const Lockstep::Transform2D& object, const Lockstep::Shape2DConfig& shape) {
    // The test's own first rejection (the circle misses the one of radius max(width, height)
    // round the rectangle), made here without the square root for the many far actors.
    const FP reach = radius + Lockstep::FPMath::Max(shape.BoxExtents.X, shape.BoxExtents.Y);
    if (LevelRules::CompareDistance(actor.Transform2D.Position, object.Position, reach) >= 0) {
        return false;
    }
    return Utils::CheckCollisionCircleRect(actor.Transform2D.Position, radius, object.Position, shape.BoxExtents.X,
                                           shape.BoxExtents.Y, object.Rotation);
}

bool IsAliveInPlay(const Actor& actor) { return actor.Fields.alive && !actor.Fields.isEscaped; }

// The weapon a weapon pickup gives; null for any other pickup.
const WeaponData* WeaponOf(const Frame& f, const PickupData& data) {
    const auto* weaponPickup = data.As<PickupDataWeapon>();
    return weaponPickup != nullptr ? weaponPickup->weapon.Instance(f.Assets()) : nullptr;
}

// Actors starting to collect a lying pickup. False when one of them collected it at once
// (the pickup is then gone and nobody else may take it).
bool EnterCollectors(Frame& f, const ActiveActorList& actors, Pickup* pickup, const PickupData& data) {
    const EntityRef ref = pickup->EntityRef();
    const EntityRefPickup typed(ref);
    const bool isWeapon = data.type == PICKUP_TYPES::WEAPON;
    const bool isLootBox = data.type == PICKUP_TYPES::LOOTBOX;
    const WeaponData* weapon = isWeapon ? WeaponOf(f, data) : nullptr;
    const bool isMelee = weapon != nullptr && weapon->weaponType == WEAPON_TYPE::MELEE;

    const FPVector2 position = pickup->Transform2D.Position;
    const FP broadRadius = pickup->DynamicBody.Shape.BroadRadius;
    for (const ActiveActor& active : actors) {
        Actor* actor = active.actor;
        if (isLootBox) {
            // A loot box is only ever entered by opening it.
            if (!pickup->Fields.isOpening && actor->InputComponent.interactObject == ref) {
                pickup->Fields.isOpening = true;
                LevelSystem::PickupCollisionEnter(f, actor, pickup);
                if (!f.PickupExists(typed)) {
                    return false;
                }
            }
            continue;
        }
        // Out of reach, none of the rules below lets him in; tested first as the cheapest.
        if (LevelRules::CompareDistance(active.position, position, broadRadius + active.radius) >= 0) {
            continue;
        }
        // A weapon is taken by walking over it only into a free slot, never a melee one, and
        // not when it is the pickup of his own first weapon.
        if (isWeapon && (!LevelSystem::PlayerHasAnEmptySlot(*actor) || isMelee)) {
            continue;
        }
        if (!IsAliveInPlay(*actor) || (isWeapon && LevelSystem::IsPickupOfFirstWeapon(f, data, *actor))) {
            continue;
        }
        if (!LevelSystem::IsActorAlreadyTriggered(actor->EntityRef(), *pickup)) {
            LevelSystem::PickupCollisionEnter(f, actor, pickup);
            if (!f.PickupExists(typed)) {
                return false;
            }
        }
    }
    return true;
}

// The collectors' time grows; the first in slot order to reach the time needed takes the
// pickup. Collectors out of reach leave, but an opened loot box is collected wherever its
// opener goes.
void AdvanceCollectors(Frame& f, Pickup* pickup, const PickupData& data) {
    const EntityRef ref = pickup->EntityRef();
    const bool isWeapon = data.type == PICKUP_TYPES::WEAPON;
    const bool isLootBox = data.type == PICKUP_TYPES::LOOTBOX;
    const auto* weaponPickup = data.As<PickupDataWeapon>();
    for (Collector& slot : pickup->Fields._collectors) {
        if (slot.picker == EntityRef::None) {
            continue;
        }
        Actor* picker = ActorOf(f, slot.picker);
        // A dead collector keeps his place and his time until he lives again.
        if (picker == nullptr || !IsAliveInPlay(*picker)) {
            continue;
        }
        if (isWeapon && LevelSystem::IsPickupOfFirstWeapon(f, data, *picker)) {
            continue;
        }
        if (!isLootBox && ReachOf(*picker, MoverRadius(f, *picker), *pickup) > 0) {
            f.Events().OnPickupTriggerExit(slot.picker, ref);
            slot = Collector{};
            continue;
        }
        slot.time += f.DeltaTime();
        const bool quick = weaponPickup != nullptr && !weaponPickup->meleeWeapon && LevelSystem::PlayerHasAnEmptySlot(*picker) &&
                           slot.time >= data.pickupTimeWhenNoWeapon;
        if (slot.time < data.pickupTime && !quick) {
            continue;
        }
        f.Events().OnPickupCollected(slot.picker, &data);
        PickupCollection::OnCollect(f, data, pickup, picker);
        f.Signals().CollectPickup(ref);
        return;
    }
}

}  // namespace

void LevelSystem::Update(Frame& f) {
    if (f.Context() == nullptr || f.Context()->Assets == nullptr) {
        // A bare run of the system list: no data, so no level to update.
        return;
    }
    UpdatePickups(f);
    UpdateMoneyExit(f);
    UpdateTimedExit(f);
    UpdateDoors(f);
    UpdateHides(f);
}

void LevelSystem::UpdatePickups(Frame& f) {
    const Lockstep::PhysicsLayers& layers = f.GetPhysicsLayers();
    const std::optional<int32_t> lying = layers.NameToLayer(PickupPhysicsLayer);
    const std::optional<int32_t> flying = layers.NameToLayer(PickupNoPhysicsLayer);
    if (!lying.has_value()) {
        return;
    }
    const ActiveActorList actors(f);
    PickupIterator pickups = f.GetAllPickups(true);
    while (pickups.Next()) {
        Pickup* pickup = pickups.Current;
        const PickupData* data = pickup->Fields.pickupData(f);
        if (data == nullptr) {
            continue;
        }
        Lockstep::DynamicBody& body = pickup->DynamicBody;
        if (flying.has_value() && body.Layer == *flying && body.Velocity.Magnitude() < FP::One) {
            body.Layer = *lying;
            body.Enabled = false;
        }
        if (body.Layer != *lying) {
            continue;
        }
        if (EnterCollectors(f, actors, pickup, *data)) {
            AdvanceCollectors(f, pickup, *data);
        }
    }
}

void LevelSystem::PickupCollisionEnter(Frame& f, Actor* collector, Pickup* pickup) {
    const PickupData* data = pickup->Fields.pickupData(f);
    if (data == nullptr) {
        return;
    }
    const bool emptySlot = PlayerHasAnEmptySlot(*collector);
    if (data->pickupTime == FP::Zero || (emptySlot && data->pickupTimeWhenNoWeapon == FP::Zero)) {
        PickupCollection::OnCollect(f, *data, pickup, collector);
        return;
    }
    for (Collector& slot : pickup->Fields._collectors) {
        if (slot.picker == EntityRef::None) {
            slot.picker = collector->EntityRef();
            slot.time = FP::Zero;
            f.Events().OnPickupTriggerEnter(collector->EntityRef(), pickup->EntityRef(), pickup->Fields._pickupData);
            return;
        }
    }
}

bool LevelSystem::PlayerHasAnEmptySlot(const Actor& actor) {
    return actor.Fields._weapons[1] == EntityRefWeapon::None || actor.Fields._weapons[2] == EntityRefWeapon::None;
}

bool LevelSystem::IsActorAlreadyTriggered(EntityRef entity, const Pickup& pickup) {
    for (const Collector& slot : pickup.Fields._collectors) {
        if (slot.picker == entity) {
            return true;
        }
    }
    return false;
}

bool LevelSystem::IsActorAlreadyTriggered(EntityRef entity, const Door& door) {
    for (const CollidedActor& slot : door.Fields._actors) {
        if (slot.actor == entity) {
            return true;
        }
    }
    return false;
}

bool LevelSystem::IsPickupOfFirstWeapon(Frame& f, const PickupData& pickup, const Actor& actor) {
    const Weapon* first = f.GetWeapon(actor.Fields._weapons[0]);
    const WeaponData* data = first != nullptr ? first->Fields.weaponData(f) : nullptr;
    if (data == nullptr) {
        return false;
    }
    // pickup == weapon + suffix, without making the text.
    const std::string_view name = pickup.Path();
    const std::string_view weapon = data->Path();
    const std::string_view suffix = WeaponPickupSuffix;
    return name.size() == weapon.size() + suffix.size() && name.starts_with(weapon) && name.ends_with(suffix);
}

void LevelSystem::UpdateDoors(Frame& f) {
    const ActiveActorList actors(f);
    DoorIterator doors = f.GetAllDoors(true);
    while (doors.Next()) {
        Door* door = doors.Current;
        const DoorData* data = door->Fields.doorData(f);
        if (data == nullptr) {
            continue;
        }
        for (const ActiveActor& active : actors) {
            Actor* actor = active.actor;
            if (!actor->Fields.alive || !IsInside(*actor, active.radius, door->Transform2D, data->shapeConfig) ||
                IsActorAlreadyTriggered(actor->EntityRef(), *door)) {
                continue;
            }
            for (CollidedActor& slot : door->Fields._actors) {
                if (slot.actor == EntityRef::None) {
                    slot.actor = actor->EntityRef();
                    f.Events().OnDoorTriggerEnter(actor->EntityRef(), door->EntityRef());
                    door->Fields.actorInside += 1;
                    // The doorway lets shots through while somebody stands in it.
                    door->DynamicBody.Enabled = false;
                    break;
                }
            }
        }
        for (CollidedActor& slot : door->Fields._actors) {
            if (slot.actor == EntityRef::None) {
                continue;
            }
            const Actor* actor = ActorOf(f, slot.actor);
            if (actor == nullptr ||
                (actor->Fields.alive && IsInside(*actor, MoverRadius(f, *actor), door->Transform2D, data->shapeConfig))) {
                continue;
            }
            f.Events().OnDoorTriggerExit(slot.actor, door->EntityRef());
            slot = CollidedActor{};
            door->Fields.actorInside -= 1;
            door->DynamicBody.Enabled = true;
        }
    }
}

void LevelSystem::UpdateHides(Frame& f) {
    const ActiveActorList actors(f);
    HideIterator hides = f.GetAllHides(true);
    while (hides.Next()) {
        const Hide* hide = hides.Current;
        const HideData* data = hide->Fields.hideData(f);
        if (data == nullptr) {
            continue;
        }
        for (const ActiveActor& active : actors) {
            Actor* actor = active.actor;
            const bool wasHidden = actor->Fields.hideInBush;
            if (actor->Fields.alive && IsInside(*actor, active.radius, hide->Transform2D, data->shapeConfig)) {
                AddHideInActor(actor, hide);
                if (actor->Fields.hideInBush != wasHidden) {
                    f.Events().OnActorEnterInBush(actor->EntityRef());
                }
            } else if (actor->Fields.numberOfHides >= 1) {
                RemoveHideInActor(actor, hide);
                if (actor->Fields.hideInBush != wasHidden) {
                    f.Events().OnActorExitABush(actor->EntityRef());
                }
            }
        }
    }
}

void LevelSystem::AddHideInActor(Actor* actor, const Hide* hide) {
    const EntityRef ref = hide->EntityRef();
    EntityRef* free = nullptr;
    for (EntityRef& slot : actor->Fields._hides) {
        if (slot == ref) {
            return;
        }
        if (free == nullptr && slot == EntityRef::None) {
            free = &slot;
        }
    }
    if (free != nullptr) {
        *free = ref;
        actor->Fields.hideInBush = true;
        actor->Fields.numberOfHides += 1;
    }
}

void LevelSystem::RemoveHideInActor(Actor* actor, const Hide* hide) {
    const EntityRef ref = hide->EntityRef();
    int32_t held = 0;
    for (EntityRef& slot : actor->Fields._hides) {
        if (slot == ref) {
            slot = EntityRef::None;
        }
        if (slot != EntityRef::None) {
            ++held;
        }
    }
    actor->Fields.numberOfHides = held;
    actor->Fields.hideInBush = held >= 1;
}

void LevelSystem::OnHit(Frame& f, HitEffectParams hitEffect) {
    if (hitEffect.target.Type() == EntityTypes::Door) {
        f.Events().OnDoorDamaged(hitEffect);
    }
}

}  // namespace Match
