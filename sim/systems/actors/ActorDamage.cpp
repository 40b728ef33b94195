// ActorSystem: what a hit does to an actor, what a death drops and who is credited, the
// inmate and cop counters, an inmate's escape, and a dead human inmate's revival as a cop.

#include <string>
#include <string_view>

#include "platform/sim/AIBlackboardStore.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "sim/systems/internal/JoinedName.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

using namespace Lockstep::Literals;

namespace {

using LevelRules::ActorOf;

// Every drop of a death is thrown with this force.
constexpr FP DropForce = 4_FP;

// A rotation in whole degrees [-180, 180), as a fixed-point number.
FP DrawDropRotation(Frame& f) { return FP::FromInt(f.RNG()->Next(-180, 180)); }

// The unit vector (1, 0) turned by a whole angle drawn in [0, 360) degrees.
FPVector2 DrawDirection(Frame& f) { return Utils::Rotate(FPVector2::Right, FP::FromInt(f.RNG()->Next(0, 360))); }

// One pickup thrown in a random direction with a random rotation (two draws, the angle
// first), as the death of an actor scatters ammunition and packs.
void ScatterPickup(Frame& f, const char* pickup, FPVector2 position, EntityRef persistent) {
    // Both draws are taken in statements of their own because C++ leaves the evaluation order of
    // call arguments open: folded into the call, two builds could draw them in a different order
    // and place the pickup differently.
    const FPVector2 direction = DrawDirection(f);
    const FP rotation = DrawDropRotation(f);
    f.Signals().CreatePickup(&ActorCommon::Require<PickupData>(f, pickup), position, rotation, direction, DropForce,
                             persistent);
}

// The share of the match clock already run, 0 at the start and 1 at the end.
FP ElapsedShare(const Frame& f) {
    // With a match length of 300 and 75 left on the clock, the share is (300 - 75) / 300 = 0.75.
    // OnDied evaluates a bot's money curve at this value.
    const FP duration = GameSystem::GameDuration(f);
    Lockstep::Assert(duration != FP::Zero, "ActorSystem: the match length is 0, so its elapsed share cannot be computed");
    return (duration - f.Global()->timerLeft) / duration;
}

// The weapons in the dead actor's slots land around him as their pickups, each carrying
// its weapon entity; the slots are emptied.
void DropWeapons(Frame& f, Actor* actor, FPVector2 position) {
    // An empty slot is skipped before the rotation is drawn, so the number of random draws depends
    // on how many weapons the actor carried.
    for (int32_t i = 0; i < ActorFields::weaponsSize; ++i) {
        EntityRefWeapon& slot = *actor->Fields.weapons(i);
        Weapon* weapon = f.GetWeapon(slot);
        if (weapon == nullptr) {
            continue;
        }
        // Even slots throw towards (1, -1) and odd ones towards (-1, 1), so the weapons of slots 0
        // and 1 fly apart. The direction is fixed by the slot and takes no random draw.
        const FP s = (i % 2 == 0) ? FP::One : -FP::One;
        const WeaponData* data = weapon->Fields.weaponData(f);
        // The pickup asset is found by name: the weapon data's path with the pickup suffix
        // appended. A weapon without data, or one whose joined name matches no asset, fails the
        // assertion below, so new weapon data needs a pickup asset named to match.
        const PickupData* pickup =
            data != nullptr ? LevelRules::WithJoinedName(data->Path(), ActorSystem::WeaponPickupSuffix,
                                                         [&f](std::string_view name) { return f.Assets().Find<PickupData>(name); })
                            : nullptr;
        const FP rotation = DrawDropRotation(f);
        Lockstep::Assert(pickup != nullptr, [&] { return "ActorSystem: the weapon of actor " + std::to_string(actor->EntityIndex()) +
                                                " has no pickup asset '" + (data != nullptr ? data->Path() : "") +
                                                ActorSystem::WeaponPickupSuffix + "'"; });
        f.Signals().CreatePickup(pickup, position, rotation, FPVector2{s, -s}, DropForce, weapon->EntityRef());
        // Emptied only after the signal has handed the weapon entity to the pickup; from here on
        // the pickup refers to the weapon and the actor no longer does.
        slot = EntityRefWeapon::None;
    }
}

// Ammunition lands in four kinds, each pickup carrying the dead actor (whose stock it holds
// until the count is cleared after the signal).
void DropAmmunition(Frame& f, Actor* actor, FPVector2 position) {
    // Pairs a counter with its pickup asset. The counter is held by pointer so that the loop can
    // clear the actor's own stock and not a copy.
    struct Stock {
        int32_t* count;
        const char* pickup;
    };
    Ammunition& ammo = actor->Ammunition;
    // The order of this table is also the order of the random draws, so moving an entry changes
    // where the pickups land.
    const Stock stocks[] = {{&ammo.light, "AmmoLightPickup"},
                            {&ammo.medium, "AmmoMediumPickup"},
                            {&ammo.heavy, "AmmoHeavyPickup"},
                            {&ammo.special, "AmmoSpecialPickup"}};
    for (const Stock& stock : stocks) {
        if (*stock.count == 0) {
            continue;
        }
        ScatterPickup(f, stock.pickup, position, actor->EntityRef());
        *stock.count = 0;
    }
}

}  // namespace

// Works in two stages: the push comes first, and the damage follows only if none of the later
// checks ends the call. A target can therefore be pushed by a hit that does not hurt it, such as
// one from a fellow cop.
void ActorSystem::OnHit(Frame& f, HitEffectParams hit) {
    Actor* target = ActorOf(f, hit.target);
    if (target == nullptr || !target->Fields.alive || target->Fields.isEscaped) {
        return;
    }
    if (target->Fields.isRolling || target->Fields.invincible) {
        return;
    }
    const HitEffector* effector = hit.hitEffect(f);
    if (effector == nullptr) {
        return;
    }

    // The push adds to the speed the target already has, divided by its mass: a power of 10 on a
    // mass of 2 adds 5 along the push direction. initialVelocity takes the summed velocity, not
    // just this hit's part.
    if (effector->push) {
        Pushable& push = target->Pushable;
        push.direction = hit.pushDirection;
        const FP power = effector->pushEffect.CalculateEffect(hit.hitDist);
        push.velocity += (hit.pushDirection * power) / ActorCommon::DataOf(f, *target).mass;
        push.initialVelocity = push.velocity;
        push.blockMovement = effector->pushEffect.blockEntityMovement;
    }
    if (!effector->damages) {
        return;
    }
    FP damage = effector->damageEffect.CalculateEffect(hit.hitDist);

    // A hidden actor's hiding object takes the hit (one that no longer exists hides nobody).
    if (target->Fields.hiddingPlace != EntityRef::None) {
        // The prop receives the damage before any critical multiplier, and the call ends here: the
        // hidden actor loses neither shield nor life, and the shooter is credited with no hit.
        if (const DynamicDestructible* hide = f.GetDynamicDestructible(EntityRefDynamicDestructible(target->Fields.hiddingPlace))) {
            f.Signals().DamageDestructible(hide->Fields.index, hide->EntityRef(), damage, hit.shooter, true);
            return;
        }
    }

    // A shot that lands after its shooter has died or vanished still pushes, but deals no damage
    // to the actor.
    Actor* shooter = ActorOf(f, hit.shooter);
    if (shooter == nullptr || !shooter->Fields.alive) {
        return;
    }
    // Cops do not hurt cops, except with their own blast when it may hit its shooter.
    if (ActorCommon::IsCop(*target) && ActorCommon::IsCop(*shooter) &&
        !(dynamic_cast<const AOEData*>(effector) != nullptr && hit.damageShooter)) {
        return;
    }
    // Counted before the cheat is looked at, so hits on an actor who takes no damage still raise
    // the shooter's tally.
    shooter->Properties.hits += 1;
    target->Fields.shooter = EntityRefActor(shooter->EntityRef());

    // Drawn before the weapon is looked up, so a shooter without a weapon uses up one random
    // number like any other and the sequence stays the same for whatever draws next.
    const int32_t draw = f.RNG()->Next(0, 100);
    const WeaponData* weapon = ActorCommon::CurrentWeaponData(f, *shooter);
    const bool critical = weapon != nullptr && FP::FromInt(draw) <= weapon->critRate;
    if (critical) {
        damage = damage * weapon->critPower;
    }

    if (!f.RuntimeConfig().cheats.godMod) {
        Stats& stats = target->Stats;
        // Read before the damage is taken off, because one hit can touch both bars and the event
        // then reports onShield and onLife together.
        const bool onShield = stats.Shield > FP::Zero;
        bool onLife = false;
        if (stats.Shield <= FP::Zero) {
            stats.HP -= damage;
            onLife = true;
        } else {
            // Damage beyond the shield carries over to life. With a shield of 30 and a damage of
            // 50 the shield goes to -20, that remainder is added to HP (20 less), and the shield
            // is set back to 0.
            stats.Shield -= damage;
            if (stats.Shield < FP::Zero) {
                stats.HP += stats.Shield;
                stats.Shield = FP::Zero;
                onLife = true;
            }
        }
        if (target->Fields.controllerType == CONTROLLER_TYPE::AI) {
            ActorCommon::TriggerBotEvent(f, target, BotBehaviour::IsHitEvent);
        }
        // The event carries the full damage, critical multiplier included, and not the parts taken
        // from shield and life.
        f.Events().OnActorDamaged(hit, damage, onShield, onLife, critical);
    }
    if (target->Stats.HP <= FP::Zero) {
        f.Signals().OnDied(hit);
    }
}

// Runs in a fixed order: the actor is marked dead, the rewards and counters are settled, the
// belongings are dropped, and the end of the match is decided last from the lowered counters.
void ActorSystem::OnDied(Frame& f, HitEffectParams hit) {
    Actor* actor = ActorOf(f, hit.target);
    if (actor == nullptr || !actor->Fields.alive) {
        return;
    }
    Actor* killer = ActorOf(f, hit.shooter);
    const FPVector2 position = actor->Transform2D.Position;
    const ActorData& data = ActorCommon::DataOf(f, *actor);
    _globals_* g = f.Global();

    // Marked dead before any signal goes out, so a further OnDied for the same actor stops at the
    // check above and cannot drop or count twice.
    actor->Fields.alive = false;
    actor->Stats.HP = FP::Zero;
    actor->DynamicBody.Enabled = false;

    // A bot is worth more than what it carried: with 200 collected and a curve value of 50 at this
    // moment, 250 is spawned. A player-controlled actor leaves just what he collected.
    FP money = actor->Properties.moneyCollected;
    if (actor->Fields.controllerType == CONTROLLER_TYPE::AI) {
        money += data.goldKilledCurve.Evaluate(ElapsedShare(f));
    }
    f.Signals().SpawnMoney(position, money);

    if (killer != nullptr) {
        CheckForRevenge(f, killer, actor);
    }
    // Must come before the inmateNumber test at the end of this method, which expects the dead
    // inmate to be gone from the count.
    UpdateActorNumber(f, actor);
    DropWeapons(f, actor, position);

    Properties& properties = actor->Properties;
    if (properties.tokensCollected >= 1) {
        f.Events().OnTokenReleased(properties.tokensCollected);
        // The tokens go back to the global count first, then one pickup per token is made with a
        // zero direction. The actor's own count is cleared after the loop because it is the loop's
        // limit.
        g->tokenRemaining += properties.tokensCollected;
        const PickupData& token = ActorCommon::Require<PickupData>(f, TokenPickupPath);
        for (int32_t i = 0; i < properties.tokensCollected; ++i) {
            const FP rotation = DrawDropRotation(f);
            f.Signals().CreatePickup(&token, position, rotation, FPVector2::Zero, DropForce, EntityRef::None);
        }
        properties.tokensCollected = 0;
    }

    properties.moneyCollected = FP::Zero;
    actor->Fields.currentWeaponIndex = 0;
    f.Events().OnActorMoneyChanged(actor->EntityRef(), FP::Zero);
    f.Events().OnActorDied(hit);
    f.Events().OnActorFragged(hit);

    if (ActorCommon::IsInmate(*actor)) {
        const TimersData* timers = ActorCommon::Timers(f);
        // UpdateDeadActor counts this timer down before the revival as a cop. Without the timer
        // asset it starts at 0.
        actor->Fields.respawnTimer = timers != nullptr ? timers->reviveCopPanelTimer : FP::Zero;
        // Remembered across the revival, as ResetAsCop leaves it alone: CheckForRevenge compares
        // it with a later victim.
        actor->Fields.killer = killer != nullptr ? EntityRefActor(killer->EntityRef()) : EntityRefActor::None;
    }
    if (killer != nullptr && killer->Fields.controllerType == CONTROLLER_TYPE::AI) {
        const Lockstep::EntityId id = killer->EntityRef().ToEntityId();
        if (f.Blackboards().Has(id)) {
            // The bot's target entry is overwritten with an empty identifier, so that its
            // blackboard stops pointing at the actor it has just killed.
            f.Blackboards().Set(id, BotBehaviour::ActorTargetKey, Lockstep::EntityId{});
        }
    }

    DropAmmunition(f, actor, position);
    // An inmate leaves one health pack on top of those he carried: with 2 in stock, 3 are
    // scattered. A cop with 2 leaves 2.
    if (ActorCommon::IsInmate(*actor)) {
        ScatterPickup(f, HPPickupPath, position, EntityRef::None);
    }
    for (int32_t i = 0; i < actor->Fields.lifePackNumber; ++i) {
        ScatterPickup(f, HPPickupPath, position, EntityRef::None);
    }
    for (int32_t i = 0; i < actor->Fields.shieldPackNumber; ++i) {
        ScatterPickup(f, ShieldPickupPath, position, EntityRef::None);
    }

    // When the last inmate dies, UpdateActorNumber has brought the count from 1 to 0, so the match
    // ends for everybody; with others left, only this actor's game is over.
    if (g->inmateNumber >= 1) {
        f.Signals().GameOver(actor->EntityRef(), false);
    } else {
        f.Signals().GlobalGameOver(false);
    }
}

// Revenge is a player's cop killing the actor who killed him when he was an inmate. It replaces
// the usual 1 point by RevengePoints, while any other victim still earns 1.
void ActorSystem::CheckForRevenge(Frame& f, Actor* killer, Actor* victim) {
    if (!ActorCommon::IsPlayerControlled(*killer)) {
        return;
    }
    int32_t points = 1;
    if (ActorCommon::IsCop(*killer) && killer->Fields.killer != EntityRefActor::None &&
        EntityRef(killer->Fields.killer) == victim->EntityRef()) {
        f.Events().OnCopRevenge(killer->EntityRef());
        points = RevengePoints;
    }
    UpdatePlayerKillNumber(f, killer, points);
}

// killNumber grows by one whatever the points are; the points count for cops alone. A revenge
// therefore adds 1 to killNumber and RevengePoints to copKillNumber.
void ActorSystem::UpdatePlayerKillNumber(Frame& f, Actor* killer, int32_t points) {
    Properties& properties = killer->Properties;
    properties.killNumber += 1;
    f.Events().OnKillNumberChanged(killer->EntityRef(), properties.killNumber);
    if (ActorCommon::IsCop(*killer)) {
        properties.copKillNumber += points;
        f.Events().OnCopKillNumberChanged(killer->EntityRef(), properties.copKillNumber, points);
    }
}

// Goes by the actor's type at the time of the call, so it has to run before ResetAsCop changes an
// inmate into a cop, or the wrong pair of counters would drop.
void ActorSystem::UpdateActorNumber(Frame& f, Actor* actor) {
    _globals_* g = f.Global();
    const bool player = ActorCommon::IsPlayerControlled(*actor);
    if (ActorCommon::IsInmate(*actor)) {
        g->inmateNumber -= 1;
        if (player) {
            g->playerInmateNumber -= 1;
        }
        f.Events().OnInmateNumberChanged(g->inmateNumber, g->playerInmateNumber);
    } else {
        g->copNumber -= 1;
        if (player) {
            g->playerCopNumber -= 1;
        }
        f.Events().OnCopNumberChanged(g->copNumber, g->playerCopNumber);
    }
}

// Handles the inmate who gets away: he leaves the count like a dead one. A loss is ignored here
// because OnDied has already lowered the count before it signals GameOver with isWin false.
void ActorSystem::GameOver(Frame& f, EntityRef actorRef, bool isWin) {
    Actor* actor = ActorOf(f, actorRef);
    if (!isWin || actor == nullptr || !ActorCommon::IsInmate(*actor)) {
        return;
    }
    UpdateActorNumber(f, actor);
    if (f.Global()->inmateNumber == 0) {
        f.Signals().GlobalGameOver(false);
    }
}

void ActorSystem::UpdateDeadActor(Frame& f, Actor* actor) {
    if (!ActorCommon::IsInmate(*actor) || !ActorCommon::IsPlayerControlled(*actor)) {
        return;
    }
    const TimersData* timers = ActorCommon::Timers(f);
    if (timers == nullptr) {
        return;
    }
    const _globals_* g = f.Global();
    // The countdown pauses while no inmate is left or the clock is too short for a cop.
    if (g->inmateNumber < 1 || g->timerLeft <= timers->reviveCopPanelTimer) {
        return;
    }
    // The timer is tested before it is lowered, so the revival comes one update after it reaches
    // 0: from 2 with steps of 1, two updates count down and the third revives. The actor is then a
    // cop, and the first check keeps him out of here if he dies again.
    if (actor->Fields.respawnTimer <= FP::Zero) {
        ResetAsCop(f, actor);
    } else {
        actor->Fields.respawnTimer -= f.DeltaTime();
    }
}

void ActorSystem::ResetAsCop(Frame& f, Actor* actor) {
    const ActorData& copData = ActorCommon::Require<ActorData>(f, CopDataPath);
    _globals_* g = f.Global();
    actor->Fields.actorType = ACTOR_TYPE::COP;
    actor->Fields.controllerType = CONTROLLER_TYPE::PLAYER;
    // The new data must be in place before ResetActor, which reads life and view from the actor's
    // current data.
    actor->Fields.actorData(&copData);
    actor->Properties.copKillNumber = 0;

    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    const auto points = map != nullptr ? static_cast<int32_t>(map->copsSpawnPointsData.positions.size()) : 0;
    Lockstep::Assert(points > 0, "ActorSystem: the map has no cop spawn positions, so a dead inmate cannot come back as a cop");
    // copNumber is read before it is raised below, so successive cops take successive positions
    // and wrap around: with 3 positions and 4 cops, the new one gets index 4 % 3 = 1.
    ResetActor(f, actor, *g->randomizedCopSpawnPoints(g->copNumber % points));

    // Given after ResetActor, which empties weapon slots 1 and 2 and would wipe out weapons handed
    // over earlier.
    ActorCommon::GiveWeapon(f, actor, &ActorCommon::Require<WeaponData>(f, CopMeleeWeaponPath));
    ActorCommon::GiveWeapon(f, actor, &ActorCommon::Require<WeaponData>(f, CopRangeWeaponPath));

    // The death scattered these packs without lowering the counts, so they are cleared here;
    // otherwise the cop would still own what already lies on the ground.
    actor->Fields.lifePackNumber = 0;
    actor->Fields.shieldPackNumber = 0;
    actor->Ammunition.light += copData.baseCopLightMunition;

    g->copNumber += 1;
    g->playerCopNumber += 1;
    f.Events().OnCopNumberChanged(g->copNumber, g->playerCopNumber);
}

}  // namespace Match
