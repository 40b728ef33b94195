#pragma once
// DestructibleSystem: the destructible props of the map: the static ones (colliders of the
// map whose state lives in the global record's tables, by destructible number) and the
// movable ones (DynamicDestructible entities with a body).
//
// Start (OnInit, after the rooms have picked their shiny props):
//   - maxStaticDestructibles, maxDynamicDestructibles and tokenRemaining (= tokenPerGame)
//     from the map;
//   - the static numbers 0..maxStaticDestructibles-1 are shuffled with the frame's
//     generator and walked in that order; each number d with data gets record d of
//     destructiblesInfo with its data's baseHP; a shiny d becomes epic (event
//     OnDestructibleBecomeEpic (d)), and the first tokenPerGame epic ones in walk order
//     also carry a token. A number without data is skipped;
//   - one movable prop per index 0..maxDynamicDestructibles-1 with data: a dynamic body of
//     its shape (mass 1) on "Props" with its material, else "DefaultPhysicsMaterial", the
//     view template "DynamicsProps/" + prefabName, its room, and, when its data has a blast
//     effector (an AOEData), that effector's range as maxDistToTargetBeforeActor and a
//     place in its room's targetable list; record index of dynamicDestructibleInfo.
//
// Update: a prop someone hides in follows him (position and rotation); otherwise a prop
// whose push velocity is longer than 0.1 slides (position += velocity x dt) and slows
// (velocity x= 1 - drag x dt).
//
// Signals:
//   OnCollisionStatic             the contact with a destroyed static prop is ignored; a
//                                 movable prop touching a static collider stops;
//   OnCollisionActorDestructible  an actor walking into a movable prop shoves it: OnHit
//                                 with GameplayData's actorPushOnDynamic effector;
//   OnHit                         a hit on a movable prop pushes it (velocity += direction
//                                 x force / mass) and, when the effector damages, raises
//                                 DamageDestructible;
//   DamageDestructible            takes health off the prop's record; above 0 the damaged
//                                 event, else the prop breaks: a token pickup
//                                 ("Token_BigPickup") from a token carrier, money, the blast
//                                 of its damagingData, DestroyDestructible, and the
//                                 destroyed event. Drops appear at the data's position.
//
// Random draws: the start's shuffle (n - 1 integer draws for n static props); per broken
// prop a token carrier's rotation Next(-180, 180), then the money amount.

#include "sim/state/SystemBase.h"

namespace Match {

class DestructibleSystem : public SystemBase,
                   public ISignalOnCollisionStatic,
                   public ISignalDamageDestructible,
                   public ISignalOnCollisionActorDestructible,
                   public ISignalOnHit {
public:
    // The speed above which a pushed prop slides.
    static constexpr FP SlideThreshold = FP::FromDecimal("0.1");
    static constexpr const char* TokenPickupPath = "Token_BigPickup";
    static constexpr const char* DefaultMaterialPath = "DefaultPhysicsMaterial";
    static constexpr const char* PropsLayer = "Props";
    static constexpr const char* ViewTemplatePrefix = "DynamicsProps/";

    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void OnCollisionStatic(Frame& f, StaticCollisionInfo info) override;
    void DamageDestructible(Frame& f, int32_t index, EntityRef destructible, FP damage, EntityRef actor, bool dynamic) override;
    void OnCollisionActorDestructible(Frame& f, EntityRef actor, EntityRef destructible) override;
    void OnHit(Frame& f, HitEffectParams hitEffect) override;

    // The prop in the first free slot of the room's targetable list, and one more counted;
    // nothing when all 8 slots are taken.
    static void AddDestructibleInRoom(Frame& f, Match::DynamicDestructible* destructible, Match::Room* room);
    // Frees the slot holding the prop and counts one less; nothing when it is not listed.
    static void RemoveDestructibleInRoom(Frame& f, Match::DynamicDestructible* destructible, Match::Room* room);
    // A broken movable prop: not alive, its body stopped and disabled (no collision, no
    // query finds it), the signal DestroyDynamicDestructible, and out of its room's
    // targetable list. The entity stays in its pool.
    static void DynamicDestructibleDestroyed(Frame& f, Match::DynamicDestructible* destructible);
};

}  // namespace Match
