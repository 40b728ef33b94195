/*
 * Answers yes or no about a bot's health, equipment, surroundings and its turn to rush in an
 * emergency. Each Decide resolves the bot and answers false when there is none. The two pickup
 * searches share NearestPickup, which runs the room scan with a filter from the caller. The pickup
 * and room decisions also store what they found on the blackboard, where GoToPickUpAction and
 * GoToRoomAction read it. They write only when the answer is true, so the key may still hold an
 * older target after a false one.
 */
#include "sim/systems/bots/ItemDecisions.h"

#include "sim/systems/ActorSystem.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// The pickup nearest to the bot among the used pickup slots of its rooms that `accept`s,
// first met on a tie; null when none does.
template <class Accept>
Pickup* NearestPickup(Frame& f, const Actor& bot, Accept&& accept) {
    Pickup* best = nullptr;
    FP bestDistance = FP::MaxValue;
    BotBehaviour::ScanRooms(f, bot, false, [&](EntityRef slot) {
        Pickup* pickup = f.GetPickup(EntityRefPickup(slot));
        // A used slot can name a pickup the frame does not resolve; it is passed over and the scan
        // goes on.
        if (pickup == nullptr) {
            return;
        }
        const PickupData* data = pickup->Fields.pickupData(f);
        // The filter runs before the distance is compared, so a rejected pickup never hides an
        // accepted one: with a rejected one at distance 2 and an accepted one at 5, the result is
        // the one at 5. The null test comes first because the filter takes the data by reference.
        if (data == nullptr || !accept(*pickup, *data)) {
            return;
        }
        // This is the straight-line distance, not the length of the path the bot would walk.
        const FP distance = FPVector2::Distance(bot.Transform2D.Position, pickup->Transform2D.Position);
        if (distance < bestDistance) {
            best = pickup;
            bestDistance = distance;
        }
    });
    return best;
}

}  // namespace

bool HasLifeDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    // The bound is strict: with baseHP 100, an HP of 25 answers false and 26 answers true.
    return bot != nullptr && bot->Stats.HP / ActorCommon::DataOf(f, *bot).baseHP > 0.25_FP;
}

bool HasWeaponDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                               Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr || bot->Fields.currentWeaponIndex == 0) {
        return false;
    }
    const Weapon* weapon = ActorCommon::CurrentWeapon(f, *bot);
    // Only the magazine counts, so an empty one answers false whatever else the bot carries.
    return weapon != nullptr && weapon->Fields.ammoInMagazine > 0;
}

bool CanUseLifePack::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr || bot->Fields.lifePackNumber < 1) {
        return false;
    }
    // With baseHP 100 and HPAdd 25 the limit is 75: an HP of 74 qualifies, while 75 does not,
    // although the pack would then fill it exactly.
    return bot->Stats.HP < ActorCommon::DataOf(f, *bot).baseHP - ActorCommon::Require<PickupDataAmeliorator>(f, ActorSystem::HPPickupPath).HPAdd &&
           bot->Fields.canUseAmeliorator;
}

bool CanUseShieldPack::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                              Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr || bot->Fields.shieldPackNumber < 1) {
        return false;
    }
    // The amount is read from HPAdd here too, though it is compared with Shield: with baseShield
    // 60 and HPAdd 20, the shield must be below 40.
    return bot->Stats.Shield < ActorCommon::DataOf(f, *bot).baseShield - ActorCommon::Require<PickupDataAmeliorator>(f, ActorSystem::ShieldPickupPath).HPAdd &&
           bot->Fields.canUseAmeliorator;
}

bool LifePickUpAroundDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                      Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    // Unlike PickUpAroundDecision, this filter looks only at the type, so the chosen pack may lie
    // off the mesh.
    const Pickup* pack =
        NearestPickup(f, *bot, [](const Pickup&, const PickupData& data) { return data.type == PICKUP_TYPES::AMELIORATOR; });
    if (pack == nullptr) {
        return false;
    }
    BotBehaviour::Set(f, *bot, BotBehaviour::PickupTargetKey, pack->EntityRef());
    return true;
}

bool PickUpAroundDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                  Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    const Pickup* found = NearestPickup(f, *bot, [&f](const Pickup& pickup, const PickupData& data) {
        if (data.type == PICKUP_TYPES::WEAPON) {
            const auto* weaponPickup = data.As<PickupDataWeapon>();
            const WeaponData* weapon = weaponPickup == nullptr ? nullptr : weaponPickup->weapon.Instance(f.Assets());
            // Only a weapon known to be melee is refused here; one whose data cannot be resolved
            // goes on to the mesh test like every other pickup.
            if (weapon != nullptr && weapon->weaponType == WEAPON_TYPE::MELEE) {
                return false;
            }
        }
        return BotBehaviour::IsOnMesh(f, pickup.Transform2D.Position);
    });
    if (found == nullptr) {
        return false;
    }
    BotBehaviour::Set(f, *bot, BotBehaviour::PickupTargetKey, found->EntityRef());
    return true;
}

bool RoomAroundDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    // No exit chosen yet (the money mode before its first draw): nowhere to go.
    const Exit* exit = f.GetExit(f.Global()->exitActive);
    const ExitData* exitData = exit == nullptr ? nullptr : exit->Fields.exitData(f);
    if (exitData == nullptr) {
        return false;
    }
    Room* target = nullptr;
    RoomIterator rooms = f.GetAllRooms(false);
    while (rooms.Next()) {
        // The match is on the index into the map's room data, not on an entity reference, and the
        // first room carrying it is taken.
        if (rooms.Current->Fields.roomDataIndex == exitData->roomId) {
            target = rooms.Current;
            break;
        }
    }
    if (target == nullptr || ZudiduUtils::GetRoomForPosition(f, bot->Transform2D.Position) == target) {
        return false;
    }
    BotBehaviour::Set(f, *bot, BotBehaviour::RoomTargetKey, target->EntityRef());
    return true;
}

bool EmergencyDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                               Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const _globals_& globals = *f.Global();
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (!globals.emergencyMode || bot == nullptr) {
        return false;
    }
    const TimersData* timers = globals.timersData(f);
    if (timers == nullptr) {
        return false;
    }
    // k: the actors of the bot's kind before it in the actor order.
    int32_t k = 0;
    ActorIterator actors = f.GetAllActors(true);
    // The walk stops at the bot itself, so k is its rank within its kind, starting at 0. Actors of
    // one kind get different ranks, which spreads out the moments at which they join as the curve
    // rises.
    while (actors.Next() && actors.Current != bot) {
        if (actors.Current->Fields.actorType == bot->Fields.actorType) {
            ++k;
        }
    }
    // With goldEscape one duration covers the whole wait; otherwise two phases are added, so 20
    // and 40 give a total of 60. The timer must be measured against the same total for the
    // progress to make sense.
    const FP total = f.RuntimeConfig().cheats.goldEscape
                         ? timers->chopperCalledDuration
                         : timers->chopperComingDurationNoGold + timers->timeBeforeChopperLeftNoGold;
    // Every type other than COP is compared with inmateNumber.
    const int32_t count = bot->Fields.actorType == ACTOR_TYPE::COP ? globals.copNumber : globals.inmateNumber;
    // Without a helicopter time or without a count of the bot's kind there is no share to
    // compare: nobody rushes on this rule.
    if (total == FP::Zero || count <= 0) {
        return false;
    }
    // With a total of 60 and 45 left, the progress is 15 / 60 = 0.25.
    const FP progress = (total - globals.timerLeft) / total;
    const FP allowed = timers->perAIEmergencyMode.Evaluate(progress);
    // Both numbers are converted first, since integer division would give 0 for every k below
    // count. With a count of 4 the shares are 0, 0.25, 0.5 and 0.75, so a curve value of 0.5 lets
    // the first three go.
    const FP share = FP::FromInt(k) / FP::FromInt(count);
    return allowed >= share;
}

}  // namespace Match
