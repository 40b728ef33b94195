// ActorSystem: the cop waves, sent while the match clock runs down, and the periodic help a
// human revived as a cop gets (the room of an inmate).

#include <algorithm>

#include "platform/sim/Log.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/SimpleNicknameGenerator.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {

// Runs at the start of each tick, before Update takes its actor iterator, so a wave's cops are in
// the pool before the walk begins. The tick that sends a wave sets the timer without taking a step
// off it: with an interval of 2 s and a step of 0.5 s, four ticks count down and the fifth sends
// the next wave. The timer restarts even when InitCopsWave makes no cop, so a refused wave waits a
// full interval before the next try.
void ActorSystem::CheckCopsSpawn(Frame& f) {
    if (f.RuntimeConfig().cheats.bypassSpawnCops) {
        return;
    }
    const TimersData* timers = ActorCommon::Timers(f);
    if (timers == nullptr) {
        return;
    }
    _globals_* g = f.Global();
    if (g->timerCops <= FP::Zero) {
        InitCopsWave(f, CopsPerWave);
        g->timerCops = timers->copsWavesInterval;
    } else {
        g->timerCops -= f.DeltaTime();
    }
}

// Decides from the clock whether a wave is due, sizes it, then builds each cop in full before the
// next one. copsToSpawn is only an upper limit: the curve and the map's spawn points can each
// lower it.
void ActorSystem::InitCopsWave(Frame& f, int32_t copsToSpawn) {
    const TimersData* timers = ActorCommon::Timers(f);
    if (timers == nullptr) {
        return;
    }
    _globals_* g = f.Global();
    const FP duration = GameSystem::GameDuration(f);
    Lockstep::Assert(duration != FP::Zero, "ActorSystem: the match length is 0, so the cop waves cannot follow it");
    // Share of the match already run: with a length of 600 and 450 left it is 0.25.
    const FP elapsed = (duration - g->timerLeft) / duration;

    // The cops the clock calls for; in emergency it still sizes the wave, not the gate.
    const FP planned = timers->copNumberCurve.Evaluate(elapsed);
    FP gate = planned;
    if (g->emergencyMode) {
        // In emergency the gate follows the share already run of the clock's last part.
        const FP last = timers->chopperComingDurationNoGold + timers->timeBeforeChopperLeftNoGold;
        Lockstep::Assert(last != FP::Zero, "ActorSystem: the emergency lasts 0 seconds, so its cop gate cannot follow it");
        // With a last part of 90 s and 30 s left, the curve is read at 60 / 90, about 0.67. While
        // more than 90 s remain the argument is negative.
        gate = timers->copEmergencyNumberCurve.Evaluate((last - g->timerLeft) / last);
    }
    // The gate only opens or closes the wave and does not trim it: with 4 cops counted, a gate of
    // 5 and a wave of 3, the count ends at 7.
    if (FP::FromInt(g->copNumber) >= gate) {
        return;
    }

    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    const int32_t points = map != nullptr ? static_cast<int32_t>(map->copsSpawnPointsData.positions.size()) : 0;
    // Also the divisor that picks spawn points below. The loop runs only when wave is at least 1,
    // and wave never exceeds size, so the modulo cannot divide by zero.
    const int32_t size = std::min(planned.FloorToInt(), points);
    // A curve below 0 makes no cop (rather than taking cops off the count).
    const int32_t wave = std::max(0, std::min(size, copsToSpawn));

    int32_t made = 0;
    for (; made < wave; ++made) {
        Actor* actor = ActorCommon::NewActor(f, "cop");
        // A failed creation ends the wave early; made then holds just the cops finished so far,
        // which keeps copNumber right.
        if (actor == nullptr) {
            break;
        }
        const ActorData* data = &ActorCommon::Require<ActorData>(f, CopAIDataPath);
        if (g->emergencyMode) {
            // Read at the share of the whole match, not of the emergency's last part. The random
            // draw happens only in emergency, and it comes from the same generator as the nickname
            // below, so moving either call changes the results that follow.
            const FP swatShare = timers->swatNumberCurve.Evaluate(elapsed);
            if (f.RNG()->Next(FP::Zero, FP::One) < swatShare) {
                data = &ActorCommon::Require<ActorData>(f, SwatAIDataPath);
            }
        }
        actor->Fields.actorData(data);
        actor->Fields.actorType = ACTOR_TYPE::COP;
        actor->Fields.controllerType = CONTROLLER_TYPE::AI;
        // Uses just the first size entries of the shuffled points: with size 5, entity index 7
        // takes entry 2, and so does index 2.
        InitActor(f, actor, *g->randomizedCopSpawnPoints(actor->EntityIndex() % size));
        SetNickname(actor, SimpleNicknameGenerator::GenerateDeterministic(*f.RNG()));
        ActorCommon::InitBotBrain(f, actor);
        ActorCommon::StartBotBrain(f, actor);

        // The ranged weapon entity is made first (where the cop stands) but configured second.
        Weapon* ranged = f.CreateWeapon();
        if (ranged != nullptr) {
            ranged->Transform2D.Position = actor->Transform2D.Position;
        }
        ActorCommon::GiveWeapon(f, actor, data->defaultMeleeWeapon.Instance(f.Assets()));
        if (ranged != nullptr) {
            f.Signals().ConfigureWeapon(actor, ranged, data->defaultRangeWeapon.Instance(f.Assets()));
        } else {
            Lockstep::Log::Error("ActorSystem: the weapon pool is full; cop " + std::to_string(actor->EntityIndex()) +
                                 " gets no ranged weapon");
        }
        actor->Ammunition.light += data->baseCopLightMunition;
    }
    // Reached even when the wave is empty, so the event can report an unchanged count; the early
    // returns above raise none.
    g->copNumber += made;
    f.Events().OnCopNumberChanged(g->copNumber, g->playerCopNumber);
}

// The iterator is taken by value, so advancing it here leaves Update's own walk where it was.
void ActorSystem::CheckCopHelp(Frame& f, Actor* cop, ActorIterator position) {
    ActorFields& fields = cop->Fields;
    if (fields.currentCopHelpTimer > FP::Zero) {
        fields.currentCopHelpTimer -= f.DeltaTime();
        return;
    }
    const TimersData* timers = ActorCommon::Timers(f);
    // Set again before the search, so a search that finds nobody also waits the full interval.
    // Without timers it stays at 0 and the search runs each tick.
    fields.currentCopHelpTimer = timers != nullptr ? timers->timerBetweenCopsHelp : FP::Zero;

    // Only the actors after the cop in the update's walk are asked.
    while (position.Next()) {
        const Actor* actor = position.Current;
        if (actor == cop || !ActorCommon::IsInmate(*actor)) {
            continue;
        }
        // Only the first filled slot counts. If it does not lead to a live room, the search moves
        // on to the next inmate, not to the next slot.
        const EntityRef* first = nullptr;
        for (const EntityRef& slot : actor->Fields._rooms) {
            if (slot != EntityRef::None) {
                first = &slot;
                break;
            }
        }
        if (first == nullptr) {
            continue;
        }
        const Room* room = first->Type() == EntityTypes::Room ? f.GetRoom(EntityRefRoom(*first)) : nullptr;
        if (room == nullptr) {
            continue;
        }
        const ZudiduMapData* map = ZudiduUtils::GetMap(f);
        const int32_t index = room->Fields.roomDataIndex;
        Lockstep::Assert(map != nullptr && index >= 0 && static_cast<size_t>(index) < map->roomsData.size(),
                         "ActorSystem: room " + std::to_string(index) + " is not among the map's rooms");
        // One room per search: the first inmate that yields one ends it.
        f.Events().OnCopGetHelp(cop->EntityRef(), &map->roomsData[static_cast<size_t>(index)]);
        return;
    }
}

}  // namespace Match
