#pragma once
// AOESystem: the area effects: circular hits that go off once, a short delay after their
// cast, and strike everything hittable within their radius.
//
// A cast (the OnCastAOE signal: a weapon swing, a projectile with area damage, a destroyed
// explosive prop) makes an AOE entity at the cast's spawn point with the AOEData's delay,
// the shooter credited with its hits and the actors it must spare: slot 0 of ignoredActors
// the shooter unless the data's canHitOwner is set, slot 1 the cast's ignoredActor. The
// event OnCastAOE (cast, effector) tells the presentation.
//
// Every update, for every unculled effect in pool order: an effect with an attachedActor
// follows that actor's position (it keeps its last centre once the actor is gone); while
// delayTimer is above 0 it loses the tick length and waits; the first update that finds it
// at or below 0 strikes: one circle overlap of radius `range` on the LayerData's
// hittablesMask, and per hit in query order
//   - an actor not in ignoredActors: the data's Apply with hitDist = distance between the
//     centres minus the actor's collision radius, pushed away from the centre, and
//     damageShooter = canHitOwner;
//   - a movable prop: Apply with hitDist = distance between the centres;
//   - a standing static prop (collider id 1..maxStaticDestructibles): when the data
//     damages, DamageDestructible (id - 1, no entity, the damage model at the distance from
//     the overlap point to the centre, the shooter, static);
//   - anything else: nothing.
// Then the effect is destroyed (deferred): each effect strikes exactly once. With the delay
// 0.2 s at 60 ticks a second the strike is the 14th update; with delay 0, the first.
//
// A cast whose effector is not an AOEData fails the assertion (a data fault); a cast when
// the pool of 128 effects is full is logged and dropped.

#include "sim/state/SystemBase.h"

namespace Match {

class AOESystem : public SystemBase,
                   public ISignalOnCastAOE {
public:
    void Update(Frame& f) override;

    void OnCastAOE(Frame& f, CastParams _params, const HitEffector* _AOEData) override;

private:
    static void Strike(Frame& f, Match::AOE* effect);
};

}  // namespace Match
