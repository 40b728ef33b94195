// LevelSystem: the exits: which one is active (CreateExitPoint), inmates registering in an
// exit's area (OnTriggerDynamicActorExit), and the two helicopter sequences of the tick: the
// money mode's (inmates who carry the price wait and escape one by one) and the timed
// mode's (emergency, helicopter available, departure with everyone in the area).

#include <algorithm>
#include <string>

#include "platform/sim/Assert.h"
#include "platform/sim/Log.h"
#include "sim/state/Frame.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

using LevelRules::ActorOf;

// Whether the actor stands in the exit's area: at most the exit body's broad radius plus
// the actor's mover radius from the exit's position.
bool InReachOfExit(const Frame& f, const Actor& actor, const Exit& exit) {
    return LevelRules::CompareDistance(actor.Transform2D.Position, exit.Transform2D.Position,
                                       exit.DynamicBody.Shape.BroadRadius + LevelRules::MoverRadius(f, actor)) <= 0;
}

bool CarriesThePrice(const Actor& actor, const ExitData& data) {
    return actor.Properties.moneyCollected >= FP::FromInt(data.moneyNeeded);
}

// The room data of the map's room whose Room entity has that data index; null when none.
const RoomData* RoomWithIndex(Frame& f, const ZudiduMapData& map, int32_t roomId) {
    RoomIterator rooms = f.GetAllRooms(true);
    while (rooms.Next()) {
        const int32_t index = rooms.Current->Fields.roomDataIndex;
        if (index == roomId && index >= 0 && static_cast<size_t>(index) < map.roomsData.size()) {
            return &map.roomsData[static_cast<size_t>(index)];
        }
    }
    return nullptr;
}

// An escaping inmate leaves his hiding object and wins. Only the timed mode's departures
// count in actorEscaped: a money-mode escape leaves it alone, so that the end of a money
// match with no departure still gives every cop a win.
void Escape(Frame& f, const Actor& actor, bool counted) {
    if (actor.Fields.hiddingPlace != EntityRef::None) {
        f.Signals().OnActorUnhidden(actor.EntityRef());
    }
    if (counted) {
        f.Global()->actorEscaped += 1;
    }
    f.Signals().GameOver(actor.EntityRef(), true);
}

}  // namespace

void LevelSystem::CreateExitPoint(Frame& f, Actor* actor) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    if (map == nullptr) {
        return;
    }
    const int32_t drawn = f.RNG()->Next(0, static_cast<int32_t>(map->exitMapDatas.size()));
    // The exits are the first entities of their pool, made in the map's order.
    Exit* exit = nullptr;
    ExitIterator exits = f.GetAllExits(true);
    while (exits.Next()) {
        if (exits.Current->EntityRef().Index() == drawn) {
            exit = exits.Current;
            break;
        }
    }
    const ExitData* data = exit != nullptr ? exit->Fields.exitData(f) : nullptr;
    if (data == nullptr) {
        return;
    }
    if (actor != nullptr && !CarriesThePrice(*actor, *data)) {
        return;
    }
    _globals_* g = f.Global();
    g->exitActive = EntityRefExit(exit->EntityRef());
    if (f.RuntimeConfig().cheats.goldEscape) {
        exit->Fields.chopperIsComing = true;
    }
    const RoomData* room = RoomWithIndex(f, *map, data->roomId);
    if (room == nullptr) {
        Lockstep::Log::Error("LevelSystem: map error: the exit '" + data->Path() + "' lies in room " +
                             std::to_string(data->roomId) + ", which is no room of the map");
    }
    f.Events().OnExitSet(exit->EntityRef(), room);
}

void LevelSystem::OnTriggerDynamicActorExit(Frame& f, Actor* actor, Exit* exit, DynamicCollisionInfo info) {
    (void)info;
    if (actor == nullptr || exit == nullptr || actor->Fields.actorType == ACTOR_TYPE::COP ||
        exit->Fields.currentExitPlaces < 1) {
        return;
    }
    const EntityRef inmate = actor->EntityRef();
    ExitingActor* free = nullptr;
    for (ExitingActor& slot : exit->Fields._actors) {
        if (slot.actor == inmate) {
            return;
        }
        if (free == nullptr && slot.actor == EntityRef::None) {
            free = &slot;
        }
    }
    if (free == nullptr) {
        return;
    }
    free->actor = inmate;
    free->time = FP::Zero;
    f.Events().OnExitTriggerEnter(inmate, exit->EntityRef(), exit->Fields._exitData);

    const ExitData* data = exit->Fields.exitData(f);
    if (data != nullptr && CarriesThePrice(*actor, *data) && exit->Fields.chopperAvailable) {
        exit->Fields.escapingInmatesNumber += 1;
        if (f.RuntimeConfig().cheats.goldEscape) {
            // He has paid on arrival: marked escaping like a payer of the tick, so that
            // leaving the area gives his place in the count back.
            free->hasMoney = true;
            actor->Fields.isEscaping = true;
            f.Events().OnPlayerGetMoneyForExit(inmate, exit->EntityRef(), exit->Fields._exitData);
        }
    } else {
        free->hasMoney = false;
    }
}

void LevelSystem::ChangeChopperTimer(Frame& f, Exit* exit) {
    ExitFields& fields = exit->Fields;
    if (fields.timeLeftForChopper <= FP::Zero) {
        if (!fields.chopperAvailable) {
            fields.chopperAvailable = true;
            f.Events().OnChopperAvailable(exit->EntityRef());
        }
        return;
    }
    const int32_t before = fields.timeLeftForChopper.FloorToInt();
    fields.timeLeftForChopper -= f.DeltaTime();
    const int32_t after = fields.timeLeftForChopper.FloorToInt();
    if (after < before) {
        f.Events().OnChopperTimerChanged(after);
    }
}

void LevelSystem::UpdateMoneyExit(Frame& f) {
    if (!f.RuntimeConfig().cheats.goldEscape) {
        return;
    }
    _globals_* g = f.Global();
    Exit* exit = f.GetExit(g->exitActive);
    if (exit == nullptr || !exit->Fields.chopperIsComing) {
        return;
    }
    ChangeChopperTimer(f, exit);
    const ExitData* data = exit->Fields.exitData(f);
    if (!exit->Fields.chopperAvailable || data == nullptr) {
        return;
    }
    ExitFields& fields = exit->Fields;
    for (ExitingActor& slot : fields._actors) {
        if (slot.actor == EntityRef::None) {
            continue;
        }
        Actor* actor = ActorOf(f, slot.actor);
        if (actor == nullptr) {
            continue;
        }
        if (!InReachOfExit(f, *actor, *exit) || !actor->Fields.alive || actor->Fields.isEscaped) {
            if (actor->Fields.isEscaping) {
                actor->Fields.isEscaping = false;
                fields.escapingInmatesNumber -= 1;
            }
            f.Events().OnExitTriggerExit(slot.actor, exit->EntityRef());
            slot = ExitingActor{};
            continue;
        }
        const bool paid = CarriesThePrice(*actor, *data);
        if (paid && !slot.hasMoney) {
            slot.hasMoney = true;
            actor->Fields.isEscaping = true;
            fields.escapingInmatesNumber += 1;
            f.Events().OnPlayerGetMoneyForExit(slot.actor, exit->EntityRef(), fields._exitData);
            continue;
        }
        if (!paid || !slot.hasMoney) {
            continue;
        }
        // Waiting inmates speed each other up, up to the number of places.
        slot.time += f.DeltaTime() * std::min(data->maxExitPlaces, fields.escapingInmatesNumber);
        const bool first = fields.currentExitPlaces == data->maxExitPlaces;
        if (slot.time < (first ? data->timeToUnlockExit : data->timetoExitAfterFirstOne)) {
            continue;
        }
        if (first) {
            if (const TimersData* timers = g->timersData(f)) {
                g->timerLeft = timers->timeAfterFirstEscape;
            }
        }
        Escape(f, *actor, false);
        fields.currentExitPlaces -= 1;
        f.Events().OnPlayerExit(slot.actor, exit->EntityRef());
        if (fields.currentExitPlaces <= 0) {
            f.Signals().GlobalGameOver(false);
            // No place is left: nobody else gets out through this exit.
            return;
        }
    }
}

void LevelSystem::UpdateTimedExit(Frame& f) {
    _globals_* g = f.Global();
    const TimersData* timers = g->timersData(f);
    if (f.RuntimeConfig().cheats.goldEscape || g->currentTimerLeft > FP::Zero || timers == nullptr) {
        return;
    }
    if (!g->emergencyMode) {
        g->emergencyMode = true;
        g->currentTimerLeft = timers->chopperComingDurationNoGold;
        f.Events().OnEmergencyModeActivated(g->exitActive);
        return;
    }
    Exit* exit = f.GetExit(g->exitActive);
    Lockstep::Assert(exit != nullptr, "LevelSystem: the helicopter of the timed mode has no active exit to land at "
                                      "(the map must have at least one exit)");
    if (!exit->Fields.chopperAvailable) {
        exit->Fields.chopperAvailable = true;
        g->currentTimerLeft = timers->timeBeforeChopperLeftNoGold;
        f.Events().OnChopperAvailable(exit->EntityRef());
        return;
    }
    // The helicopter leaves with every registered inmate standing in the area.
    for (const ExitingActor& slot : exit->Fields._actors) {
        const Actor* actor = slot.actor != EntityRef::None ? ActorOf(f, slot.actor) : nullptr;
        if (actor == nullptr || actor->Fields.actorType == ACTOR_TYPE::COP) {
            continue;
        }
        if (InReachOfExit(f, *actor, *exit) && actor->Fields.alive && !actor->Fields.isEscaped) {
            Escape(f, *actor, true);
        }
    }
    f.Signals().GlobalGameOver(false);
}

}  // namespace Match
