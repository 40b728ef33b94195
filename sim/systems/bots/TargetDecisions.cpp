/*
 * Answers the yes/no questions that steer a bot's state machine around its current target.
 * TargetAroundDecision and TargetIsCloseEnough choose an actor and store it under the blackboard's
 * "ActorTarget" key; the null, visibility and range decisions read it back through the shared
 * lookup. PlayersAroundDecision works from actor positions alone and ignores the key. The
 * decisions keep no state between calls, so what passes from one to another goes through the
 * blackboard. When the bot itself is missing, TargetIsNullDecision answers true and the others
 * false.
 */
#include "sim/systems/bots/TargetDecisions.h"

#include "platform/sim/Hit2D.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/WeaponData.h"

namespace Match {
namespace {

// The hits of the line that block the view: every solid body and collider it crosses but
// the bot's own body, which holds the line's start.
int32_t CountBlockingHits(Frame& f, FPVector2 start, FPVector2 end, Lockstep::EntityId self) {
    return f.Physics().LinecastCount(start, end, Lockstep::PhysicsWorld2D::AllLayers, Lockstep::QueryOptions::WithoutTriggers(),
                                     self);
}

}  // namespace

bool TargetAroundDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                  Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    const bool botIsCop = bot->Fields.actorType == ACTOR_TYPE::COP;
    const bool botIsInmate = bot->Fields.actorType == ACTOR_TYPE::INMATE;
    const bool focusPlayers = f.RuntimeConfig().gameConfig.aiFocusPlayer;
    const bool emergency = f.Global()->emergencyMode;
    const FPVector2 position = bot->Transform2D.Position;

    // The scan callback fills these by reference. Starting at the largest distance lets the first
    // candidate in sight win whatever its distance.
    Actor* best = nullptr;
    FP bestDistance = FP::MaxValue;
    Actor* escapingCopPick = nullptr;
    BotBehaviour::ScanRooms(f, *bot, true, [&](EntityRef slot) {
        // Returning from the callback only skips one slot, so once an escaping cop has its pick
        // this test turns the rest of the scan into no-ops.
        if (escapingCopPick != nullptr || slot == bot->EntityRef()) {
            return;
        }
        Actor* candidate = f.GetActor(EntityRefActor(slot));
        if (candidate == nullptr || !candidate->Fields.alive) {
            return;
        }
        if (botIsCop && candidate->Fields.actorType == ACTOR_TYPE::COP) {
            return;
        }
        if (candidate->Fields.hideInBush && !bot->Fields.hideInBush) {
            return;
        }
        if (!focusPlayers && candidate->Fields.controllerType == CONTROLLER_TYPE::PLAYER) {
            return;
        }
        // This stands before the distance test, so an escaping cop takes its candidate regardless
        // of distance and visibilityDistance.
        if (botIsCop && bot->Fields.isEscaping) {
            escapingCopPick = candidate;
            return;
        }
        if (best != nullptr && emergency && best->Fields.controllerType == CONTROLLER_TYPE::PLAYER &&
            best->Fields.actorType == ACTOR_TYPE::INMATE && botIsInmate) {
            // In the final rush an inmate bot leaves human inmates alone.
            best = candidate;
            return;
        }
        const FP distance = FPVector2::Distance(position, candidate->Transform2D.Position);
        // The limit belongs to the candidate, not to the bot: with a visibilityDistance of 4, a
        // candidate is considered at distance 4 and skipped at 5.
        if (candidate->Fields.visibilityDistance < distance) {
            return;
        }
        // Strictly nearer, so of two candidates at the same distance the one scanned first stays.
        // The scan order therefore decides ties.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    });
    if (escapingCopPick != nullptr) {
        best = escapingCopPick;
    }
    // Nothing is written on failure, so this decision leaves an earlier "ActorTarget" as it was.
    if (best == nullptr) {
        return false;
    }
    // The key holds a reference rather than the pointer, so later decisions have to look the actor
    // up again and can notice that it is gone.
    BotBehaviour::Set(f, *bot, BotBehaviour::ActorTargetKey, best->EntityRef());
    return true;
}

// The filters of TargetAroundDecision (cop against cop, bushes, human players, visibility) are not
// applied here: whoever shot the bot qualifies by distance alone.
bool TargetIsCloseEnough::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                 Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr || bot->Fields.shooter == EntityRefActor::None) {
        return false;
    }
    // A shooter that no longer exists is not turned on (the other target nodes drop it too).
    const Actor* shooter = f.GetActor(bot->Fields.shooter);
    if (shooter == nullptr) {
        return false;
    }
    if (FPVector2::Distance(shooter->Transform2D.Position, bot->Transform2D.Position) > targetDistanceMax) {
        return false;
    }
    BotBehaviour::Set(f, *bot, BotBehaviour::ActorTargetKey, shooter->EntityRef());
    return true;
}

bool TargetIsNullDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                  Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    // A missing bot counts as having no target. The lookup can clear a stale key, so asking this
    // question may change the blackboard.
    return bot == nullptr || ZudiduUtils::GetActorTargetFromBB(f, bot->EntityRef()) == nullptr;
}

bool TargetIsVisibleDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                     Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    const Actor* target = ZudiduUtils::GetActorTargetFromBB(f, bot->EntityRef());
    if (target == nullptr) {
        return false;
    }
    const FPVector2 position = bot->Transform2D.Position;
    const FPVector2 end = target->Transform2D.Position;
    // With the bot at (0, 0) and the target at (4, 0), direction is (1, 0), side is (0, -1) and
    // offset is (0, -0.25). The two lines start at (0, -0.25) and (0, 0.25) and both end at (4,
    // 0), so the tested corridor narrows towards the target.
    const FPVector2 direction = (end - position).Normalized();
    // The direction turned by -90 degrees: (x, y) -> (y, -x).
    const FPVector2 side = FPVector2(direction.Y, -direction.X).Normalized();
    const FPVector2 offset = side * SideOffset;
    const Lockstep::EntityId self = bot->EntityRef().ToEntityId();
    // In open view a line hits just the target's own body, which makes 1; a single wall in between
    // makes 2 and blocks it. Both lines must be clear, so a blocked first line saves the second
    // cast.
    if (CountBlockingHits(f, position + offset, end, self) >= BlockingHits) {
        return false;
    }
    return CountBlockingHits(f, position - offset, end, self) < BlockingHits;
}

bool IsRangedDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                              Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    const Actor* target = ZudiduUtils::GetActorTargetFromBB(f, bot->EntityRef());
    if (target == nullptr) {
        return false;
    }
    // Without weapon data there is no range to compare with, so the answer is false.
    const WeaponData* data = ActorCommon::CurrentWeaponData(f, *bot);
    if (data == nullptr) {
        return false;
    }
    // Only distance counts here, not walls: with an aiRange of 6, a target at 5 is in range and
    // one at exactly 6 is not.
    return FPVector2::Distance(bot->Transform2D.Position, target->Transform2D.Position) < data->aiRange;
}

bool PlayersAroundDecision::Decide(Lockstep::FrameBase& frame, Lockstep::HFSMData*, Lockstep::EntityId e,
                                   Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    const Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return false;
    }
    const FPVector2 position = bot->Transform2D.Position;
    // This goes through the frame's actors instead of the bot's rooms, so walls, bushes and room
    // borders play no part. The first match ends the loop, and the order of the actors cannot
    // change the answer.
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        const Actor* actor = actors.Current;
        if (actor->Fields.controllerType != CONTROLLER_TYPE::AI && actor->Fields.alive &&
            FPVector2::Distance(actor->Transform2D.Position, position) <= targetDistanceMax) {
            return true;
        }
    }
    return false;
}

}  // namespace Match
