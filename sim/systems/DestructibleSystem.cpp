/*
 * Sets up the map's breakable props, moves the movable ones and turns hits into pushes, damage and
 * drops. A prop's number ties it together: it selects the map data, the health record in the
 * global tables and, for a movable prop, is kept in the entity's index field. A shove by an actor
 * is raised as an ordinary hit, a hit adds to the push velocity that Update later spends, and its
 * damage goes through a signal into DamageDestructible, where both kinds of prop break. The static
 * and movable tables number their props separately, so a number means nothing without the flag
 * that says which kind it is.
 */
#include "sim/systems/DestructibleSystem.h"

#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/Assert.h"
#include "platform/sim/Log.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/StaticCollider2D.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

using LevelRules::ActorOf;

// Checks the type before converting the reference, so the signal handlers can pass whatever entity
// was hit and treat null as "not a movable prop".
DynamicDestructible* PropOf(Frame& f, EntityRef ref) {
    return ref.Type() == EntityTypes::DynamicDestructible ? f.GetDynamicDestructible(EntityRefDynamicDestructible(ref))
                                                          : nullptr;
}

// A prop's blast effector as the area data it must be; anything else is a fault of the data.
const AOEData& AsBlast(const HitEffector& effector, int32_t index) {
    // The data holds the effector under its general type, while the set-up needs the range that
    // area data has.
    const auto* blast = dynamic_cast<const AOEData*>(&effector);
    if (blast == nullptr) {
        Lockstep::AssertFail("movable prop " + std::to_string(index) + ": its damagingData \"" + effector.Path() +
                             "\" is not area effect data");
    }
    return *blast;
}

// The mass a push divides by: the data's, where 0 or less counts as 1 (as for bodies), so a
// prop with a mass left at 0 is pushed instead of stopping the match.
FP PushMass(const DestructibleData* data, const DynamicDestructible& prop) {
    // A force of 10 adds a speed of 2.5 at mass 4 and of 10 at mass 0. The mass copied into the
    // entity at the start stands in when the map data is not found.
    const FP mass = data != nullptr ? data->mass : prop.Fields.mass;
    return mass > FP::Zero ? mass : FP::One;
}

// With three props, 1 and 2 shiny, one token and the shuffled order 2, 0, 1, prop 2 becomes epic
// with the token and prop 1 epic without it.
void InitStaticDestructibles(Frame& f, const ZudiduMapData& map) {
    _globals_& g = *f.Global();
    std::vector<int32_t> order(g.maxStaticDestructibles);
    std::iota(order.begin(), order.end(), 0);
    Utils::Shuffle(std::span<int32_t>(order), *f.RNG());

    // The shuffle decides which epic props carry the tokens: the first tokenPerGame epic
    // ones in walk order. Each record is the one of the number the list names, so a prop's
    // epic state, health and event stay its own.
    int32_t tokensGiven = 0;
    // The loop variable is the prop number itself, not the position in the walk, so it can index
    // the data, the shiny set and the record alike.
    for (const int32_t d : order) {
        const DestructibleData* data = DestructibleData::GetStaticDestructibleData(f, d);
        // Skipped before the shiny test, so a shiny number without data uses up no token.
        if (data == nullptr) {
            continue;
        }
        DestructibleInfo info;
        info.health = data->baseHP;
        if (g.shinyDestructibles.IsSet(d)) {
            f.Events().OnDestructibleBecomeEpic(FP::FromInt(d));
            info.epic = true;
            // Compared before the count goes up: with tokenPerGame 2 the counts 0 and 1 give a
            // token and 2 gives none.
            info.spawnToken = tokensGiven < map.tokenPerGame;
            if (info.spawnToken) {
                ++tokensGiven;
            }
        }
        *g.destructiblesInfo(d) = info;
    }
}

// Makes one entity per map entry. Entities can be fewer than indices because entries without data
// are skipped, so the stored index, not the order of creation, leads back to data and record.
void InitDynamicDestructibles(Frame& f) {
    _globals_& g = *f.Global();
    const auto* defaultMaterial = f.Assets().Find<Lockstep::PhysicsMaterial>(DestructibleSystem::DefaultMaterialPath);
    for (int32_t index = 0; index < static_cast<int32_t>(g.maxDynamicDestructibles); ++index) {
        const DestructibleData* data = DestructibleData::GetDynamicDestructibleData(f, index);
        if (data == nullptr) {
            Lockstep::Log::Error("DestructibleSystem: the map has no data for movable prop " + std::to_string(index) +
                                 "; none is made");
            continue;
        }
        DynamicDestructible* prop = f.CreateDynamicDestructible();
        Lockstep::Assert(prop != nullptr, "the movable prop pool is full: the map has more movable props than a match can hold");
        prop->Fields.invincible = data->invincible;
        prop->Fields.alive = true;
        prop->Transform2D.Position = data->position;
        prop->Transform2D.Rotation = data->rotation;

        const Lockstep::PhysicsMaterial* material = data->physicsMaterial.Instance(f.Assets());
        if (material == nullptr) {
            material = defaultMaterial;
        }
        // The body gets mass 1 whatever the data says. The data's mass takes effect in OnHit,
        // where the push force is divided by it.
        prop->DynamicBody = Lockstep::DynamicBody::CreateDynamic(data->shapeConfig, FP::One, false,
                                                                 Lockstep::AssetRefT<Lockstep::PhysicsMaterial>::From(material));
        prop->DynamicBody.SetLayer(DestructibleSystem::PropsLayer, f.GetPhysicsLayers());
        prop->DynamicBody.Enabled = true;
        prop->ViewTemplate.View = Lockstep::AssetRefT<Lockstep::EntityView>::From(
            f.Assets().Find<Lockstep::EntityView>(DestructibleSystem::ViewTemplatePrefix + data->prefabName));
        prop->Fields.index = index;
        prop->Fields.mass = data->mass;

        // The room is settled once, from the start position. Update moves the prop without
        // touching this field, so a broken prop is taken off the list of the room it was added to,
        // even after sliding elsewhere.
        Room* room = ZudiduUtils::GetRoomForPosition(f, data->position);
        prop->Fields.room = room != nullptr ? room->EntityRef() : EntityRef::None;
        // Having a blast is what makes a prop targetable: one without it gets distance 0 and no
        // place in the list, and one outside every room keeps its range but is not listed.
        if (const HitEffector* effector = data->damagingData.Instance(f.Assets())) {
            prop->Fields.maxDistToTargetBeforeActor = AsBlast(*effector, index).range;
            if (room != nullptr) {
                DestructibleSystem::AddDestructibleInRoom(f, prop, room);
            }
        } else {
            prop->Fields.maxDistToTargetBeforeActor = FP::Zero;
        }

        DestructibleInfo info;
        info.health = data->baseHP;
        *g.dynamicDestructibleInfo(index) = info;
    }
}

// What a broken prop leaves: a token from a token carrier, money, and its blast. Everything
// appears at the data's position, wherever a movable prop has slid to.
void DropContents(Frame& f, const DestructibleInfo& record, const DestructibleData& data, EntityRef actor) {
    if (record.epic && record.spawnToken) {
        // Drawn before the pickup is looked up, so a missing asset does not shift the random
        // numbers that follow, the money amount being the next.
        const int32_t rotation = f.RNG()->Next(-180, 180);
        if (const auto* token = f.Assets().Find<PickupData>(DestructibleSystem::TokenPickupPath)) {
            f.Signals().CreatePickup(token, data.position, FP::FromInt(rotation), FPVector2::Zero, FP::Zero, EntityRef::None);
        } else {
            Lockstep::Log::Error(std::string("DestructibleSystem: no pickup \"") + DestructibleSystem::TokenPickupPath +
                                 "\"; a destroyed epic prop drops no token");
        }
    }

    // Default values stand in when the match has no gameplay asset, so breaking a prop still pays
    // money.
    const GameplayData defaults;
    const GameplayData* gameplay = f.Global()->gameplayData(f);
    if (gameplay == nullptr) {
        gameplay = &defaults;
    }
    // A plain prop scales its draw by moneyValue: a draw of 15 with moneyValue 2 pays 30. An epic
    // prop draws from its own range and is not scaled.
    const FP amount = record.epic ? f.RNG()->Next(gameplay->shinyObjectMoney.X, gameplay->shinyObjectMoney.Y)
                                  : f.RNG()->Next(gameplay->baseObjectMoney.X, gameplay->baseObjectMoney.Y) * data.moneyValue;
    f.Signals().SpawnMoney(data.position, amount);

    // The actor who broke the prop is passed on as the shooter of the blast, so what the blast
    // hits can be traced back to that actor.
    if (const HitEffector* blast = data.damagingData.Instance(f.Assets())) {
        CastParams cast;
        cast.shooter = actor;
        cast.spawnPos = data.position;
        f.Signals().OnCastAOE(cast, blast);
    }
}

}  // namespace

// Needs the global record and the random generator ready. Without a map of the expected type the
// counts and tables are left as they were.
void DestructibleSystem::OnInit(Frame& f) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    if (map == nullptr) {
        return;
    }
    // The records live in tables of fixed size, so larger counts would index past their end. The
    // check comes before the conversion to unsigned, where -1 would turn into 4294967295.
    Lockstep::Assert(map->maxStaticDestructibles >= 0 && map->maxStaticDestructibles <= _globals_::destructiblesInfoSize,
                     "the map's maxStaticDestructibles " + std::to_string(map->maxStaticDestructibles) + " is not in 0..1024");
    Lockstep::Assert(map->maxDynamicDestructibles >= 0 && map->maxDynamicDestructibles <= _globals_::dynamicDestructibleInfoSize,
                     "the map's maxDynamicDestructibles " + std::to_string(map->maxDynamicDestructibles) + " is not in 0..1024");
    _globals_& g = *f.Global();
    g.maxStaticDestructibles = static_cast<uint32_t>(map->maxStaticDestructibles);
    g.maxDynamicDestructibles = static_cast<uint32_t>(map->maxDynamicDestructibles);
    g.tokenRemaining = map->tokenPerGame;

    // Both set-up passes read their counts from the global record, so the fields above have to be
    // written first.
    InitStaticDestructibles(f, *map);
    InitDynamicDestructibles(f);
}

void DestructibleSystem::Update(Frame& f) {
    const FP dt = f.DeltaTime();
    DynamicDestructibleIterator props = f.GetAllDynamicDestructibles(false);
    while (props.Next()) {
        DynamicDestructible* prop = props.Current;
        // A carried prop skips the slide altogether. Push velocity it still has is neither spent
        // nor slowed, and takes effect again once playerHide is cleared.
        if (prop->Fields.playerHide != EntityRef::None) {
            // Carried by the actor hiding in it; one that is gone leaves it where it is.
            if (const Actor* carrier = ActorOf(f, prop->Fields.playerHide)) {
                prop->Transform2D.Position = carrier->Transform2D.Position;
                prop->Transform2D.Rotation = carrier->Transform2D.Rotation;
            }
            continue;
        }
        Pushable& push = prop->Pushable;
        // The step uses the speed before drag: at speed 2, drag 4 and a step of 0.05 the prop
        // moves 0.1 and slows to 1.6. At 0.1 or less it rests, but the small remainder stays
        // stored and a later push adds to it.
        if (push.velocity.Magnitude() > SlideThreshold) {
            const DestructibleData* data = DestructibleData::GetDynamicDestructibleData(f, prop->Fields.index);
            const FP drag = data != nullptr ? data->drag : DestructibleData().drag;
            prop->Transform2D.Position += push.velocity * dt;
            push.velocity *= FP::One - drag * dt;
        }
    }
}

void DestructibleSystem::OnCollisionStatic(Frame& f, StaticCollisionInfo info) {
    if (info.StaticData != nullptr && ZudiduUtils::IsDestructibleDisabled(f, info.StaticData->Id)) {
        // Wreckage no longer blocks anything.
        info.IgnoreCollision(true);
    }
    // Update moves a pushed prop by its push velocity and not through the body's own, so this is
    // the value to clear to end the slide.
    if (DynamicDestructible* prop = CastToDynamicDestructible(info.Entity)) {
        prop->Pushable.velocity = FPVector2::Zero;
    }
}

void DestructibleSystem::OnCollisionActorDestructible(Frame& f, EntityRef actor, EntityRef destructible) {
    const Actor* walker = ActorOf(f, actor);
    const DynamicDestructible* prop = PropOf(f, destructible);
    if (walker == nullptr || prop == nullptr) {
        return;
    }
    // Without gameplay data or a shove effector, walking into a prop has no effect on it.
    const GameplayData* gameplay = f.Global()->gameplayData(f);
    const HitEffector* shove = gameplay != nullptr ? gameplay->actorPushOnDynamic.Instance(f.Assets()) : nullptr;
    if (shove == nullptr) {
        return;
    }
    HitEffectParams hit;
    hit.target = destructible;
    hit.shooter = actor;
    hit.hitPoint = walker->Transform2D.Position;
    hit.hitEffect(shove);
    // Points from the walker to the prop: a walker at (0, 0) and a prop at (3, 4) give (0.6, 0.8).
    // The hit distance keeps its default, so how close the two stand does not change the shove.
    hit.pushDirection = (prop->Transform2D.Position - walker->Transform2D.Position).Normalized();
    f.Signals().OnHit(hit);
}

void DestructibleSystem::OnHit(Frame& f, HitEffectParams hitEffect) {
    DynamicDestructible* prop = PropOf(f, hitEffect.target);
    const HitEffector* effector = prop != nullptr ? hitEffect.hitEffect(f) : nullptr;
    if (effector == nullptr) {
        return;
    }
    // Push and damage are separate switches of the effector, and invincibility is tested only in
    // DamageDestructible, so an invincible prop can still be pushed.
    if (effector->push) {
        const DestructibleData* data = DestructibleData::GetDynamicDestructibleData(f, prop->Fields.index);
        const FP force = effector->pushEffect.CalculateEffect(hitEffect.hitDist);
        prop->Pushable.direction = hitEffect.pushDirection;
        // Hits add up in the velocity, while the direction field keeps just the last one. Force 10
        // along (1, 0) on mass 4 adds (2.5, 0).
        prop->Pushable.velocity += hitEffect.pushDirection * force / PushMass(data, *prop);
    }
    if (effector->damages) {
        f.Signals().DamageDestructible(prop->Fields.index, hitEffect.target, effector->damageEffect.CalculateEffect(hitEffect.hitDist),
                                       hitEffect.shooter, true);
    }
}

// For a movable prop both the index and the entity must name the same prop: the index picks the
// record and data, the entity the flags and body. For a static prop the index alone decides.
void DestructibleSystem::DamageDestructible(Frame& f, int32_t index, EntityRef destructible, FP damage, EntityRef actor,
                                            bool dynamic) {
    _globals_& g = *f.Global();
    DynamicDestructible* prop = nullptr;
    DestructibleInfo* record = nullptr;
    if (dynamic) {
        prop = PropOf(f, destructible);
        if (prop == nullptr || !prop->Fields.alive || prop->Fields.invincible) {
            return;
        }
        record = g.dynamicDestructibleInfo(index);
    } else {
        record = g.destructiblesInfo(index);
    }

    record->health -= damage;
    // Exactly 0 counts as broken: health 30 survives a hit of 29 and breaks at 30.
    if (record->health > FP::Zero) {
        if (dynamic) {
            f.Events().OnDynamicDestructibleDamaged(destructible);
        } else {
            f.Events().OnDestructibleDamaged(FP::FromInt(index));
        }
        return;
    }

    const DestructibleData* data = nullptr;
    if (dynamic) {
        data = DestructibleData::GetDynamicDestructibleData(f, index);
    } else {
        // Set before the drops are raised, so whatever reacts to them already finds the prop
        // disabled, and set even when the map has no data for it.
        g.disabledStaticDestructibles.Set(index);
        data = DestructibleData::GetStaticDestructibleData(f, index);
    }
    // Position, money value and blast come from the data, so without it nothing is dropped. The
    // destroy signals and events below are still raised.
    if (data != nullptr) {
        DropContents(f, *record, *data, actor);
    }
    f.Signals().DestroyDestructible(index, dynamic);
    if (dynamic) {
        DynamicDestructibleDestroyed(f, prop);
        f.Events().OnDynamicDestructibleDestroyed(destructible, actor);
    } else {
        f.Events().OnDestructibleDestroyed(FP::FromInt(index), actor);
    }
}

void DestructibleSystem::AddDestructibleInRoom(Frame& f, Match::DynamicDestructible* destructible, Match::Room* room) {
    (void)f;
    // The list can have gaps, so the first free slot may lie between used ones. The count goes up
    // only when a slot is filled, which keeps it equal to the number of used slots.
    for (EntityRef& slot : room->Fields._destructiblesTargetable) {
        if (slot == EntityRef::None) {
            slot = destructible->EntityRef();
            ++room->Fields.numberOfTargettableDynamics;
            return;
        }
    }
}

void DestructibleSystem::RemoveDestructibleInRoom(Frame& f, Match::DynamicDestructible* destructible, Match::Room* room) {
    (void)f;
    for (EntityRef& slot : room->Fields._destructiblesTargetable) {
        if (slot == destructible->EntityRef()) {
            // The slot is emptied in place and the others do not move: A, B, C without B becomes
            // A, none, C with a count of 2. Readers have to skip empty slots and must not take the
            // count as the end of the list.
            slot = EntityRef::None;
            --room->Fields.numberOfTargettableDynamics;
            return;
        }
    }
}

void DestructibleSystem::DynamicDestructibleDestroyed(Frame& f, Match::DynamicDestructible* destructible) {
    // This flag makes DamageDestructible ignore later hits, so a broken prop does not drop its
    // contents again.
    destructible->Fields.alive = false;
    destructible->DynamicBody.Velocity = FPVector2::Zero;
    destructible->DynamicBody.Enabled = false;
    // Raised while the prop is still in its room's list; it is removed only afterwards.
    f.Signals().DestroyDynamicDestructible(destructible->EntityRef());
    if (Room* room = destructible->Fields.room == EntityRef::None ? nullptr : f.GetRoom(EntityRefRoom(destructible->Fields.room))) {
        RemoveDestructibleInRoom(f, destructible, room);
    }
}

}  // namespace Match
