/*
 * Picks destinations for a bot's navigation agent: a wander point, an actor, a pickup, a room, or
 * a point away from a threat. The going and fleeing actions limit how often they send the agent
 * with RepathDue and RepathTo, which share one counter per bot, so time counted under one action
 * carries over to the next. Wandering and stopping set the target directly and leave that counter
 * alone. A wander position of zero means no destination is chosen.
 */
#include "sim/systems/bots/MovementActions.h"

#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/PickupData.h"

namespace Match {

void StopMovementAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    if (Actor* bot = BotBehaviour::Bot(f, e)) {
        // The bot is stopped by making its own position the destination.
        BotBehaviour::SetAgentTarget(f, *bot, bot->Transform2D.Position);
    }
}

void ResetWanderAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    if (const Actor* bot = BotBehaviour::Bot(f, e)) {
        // Zero is the value WanderAction reads as no destination, so its next run draws a new one.
        BotBehaviour::Set(f, *bot, BotBehaviour::WanderPositionKey, FPVector2::Zero);
    }
}

void WanderAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    ActorFields& fields = bot->Fields;
    const FPVector2 position = bot->Transform2D.Position;
    const FPVector2 wander = BotBehaviour::GetFPVector2(f, *bot, BotBehaviour::WanderPositionKey);

    if (wander != FPVector2::Zero && FPVector2::Distance(position, wander) >= ArrivalDistance) {
        // On the way: give the destination up after standing exactly still for too long.
        if (FPVector2::Distance(position, fields.previousPosition) != FP::Zero) {
            fields.timeWithoutMovement = FP::Zero;
        } else {
            // Time adds up only while the position equals the stored one exactly; the smallest
            // move sets it back to zero.
            fields.timeWithoutMovement += f.DeltaTime();
            if (fields.timeWithoutMovement > StuckTime) {
                // With its own position as destination, the bot counts as arrived on the next run
                // and draws a new point.
                BotBehaviour::Set(f, *bot, BotBehaviour::WanderPositionKey, position);
                fields.timeWithoutMovement = FP::Zero;
            }
        }
        // Stored after the comparison above, which needs the position from the previous run.
        fields.previousPosition = position;
        return;
    }

    // A new destination, in at most three tries of three draws each (x, y, radius).
    Lockstep::RNGSession& rng = *f.RNG();
    const uint64_t regionFilter = bot->NavMeshAgent.InactiveRegions;
    FPVector2 candidate = position;
    FP distance = FP::Zero;
    for (int32_t attempt = 0; attempt < Tries; ++attempt) {
        // These draws advance the frame's generator, so changing their order or number changes
        // what later callers draw.
        const FP x = rng.Next(-FP::One, FP::One);
        const FP y = rng.Next(-FP::One, FP::One);
        // The draw covers a square, so after normalizing, diagonal directions come up somewhat
        // more often than those along the axes.
        const FPVector2 direction = FPVector2(x, y).Normalized();
        const FP radius = rng.Next(wanderDistance.X, wanderDistance.Y);
        // From (10, 0) with direction (0.6, 0.8) and radius 5, the raw point is (13, 4). Snapping
        // can pull it back close to the bot, which is why the distance is measured afterwards and
        // a short step is tried again.
        candidate = BotBehaviour::SnapToMesh(f, position + direction * radius, regionFilter);
        distance = FPVector2::Distance(position, candidate);
        fields.timeWithoutMovement = FP::Zero;
        if (distance > MinimumStep) {
            break;
        }
    }
    // When every try stays too short, the agent and the key keep their old values, and the next
    // run draws again if the bot is still there.
    if (distance <= MinimumStep) {
        return;
    }
    BotBehaviour::SetAgentTarget(f, *bot, candidate);
    BotBehaviour::Set(f, *bot, BotBehaviour::WanderPositionKey, candidate);
}

void GoToTargetAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    const Actor* target = ZudiduUtils::GetActorTargetFromBB(f, bot->EntityRef());
    if (target == nullptr) {
        return;
    }
    const FPVector2 destination = target->Transform2D.Position;
    // This test runs on every step, not just when a new path is due, so a distant target is
    // dropped at once. Only the key is cleared; the agent keeps its last destination.
    if (FPVector2::Distance(destination, bot->Transform2D.Position) > targetDistanceMax) {
        // The target got away.
        BotBehaviour::Set(f, *bot, BotBehaviour::ActorTargetKey, EntityRef::None);
        return;
    }
    if (BotBehaviour::RepathDue(f, *bot, navMeshReset)) {
        BotBehaviour::RepathTo(f, *bot, destination);
    }
}

void GoToPickUpAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    // The work below happens only on steps where the counter has run out. An early return further
    // down does not reset it, so the next step tries again without waiting.
    if (!BotBehaviour::RepathDue(f, *bot, navMeshReset)) {
        return;
    }
    const EntityRef target = BotBehaviour::GetEntityRef(f, *bot, BotBehaviour::PickupTargetKey);
    const Pickup* pickup = target.Type() == EntityTypes::Pickup ? f.GetPickup(EntityRefPickup(target)) : nullptr;
    if (pickup == nullptr) {
        return;
    }
    const PickupData* data = pickup->Fields.pickupData(f);
    if (data != nullptr && data->type == PICKUP_TYPES::LOOTBOX) {
        // While the box is opening, the agent keeps the destination it already has.
        if (pickup->Fields.isOpening) {
            return;
        }
        // The request to interact does not end the method: the re-path below still resets the
        // counter, so the next request waits a full period.
        if (FPVector2::Distance(bot->Transform2D.Position, pickup->Transform2D.Position) < data->shapeConfig.CircleRadius) {
            // The level update opens a loot box its actor names, as for a human's interaction.
            bot->InputComponent.interactObject = pickup->EntityRef();
        }
    }
    BotBehaviour::RepathTo(f, *bot, pickup->Transform2D.Position);
}

void GoToRoomAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    if (!BotBehaviour::RepathDue(f, *bot, navMeshReset)) {
        return;
    }
    const EntityRef target = BotBehaviour::GetEntityRef(f, *bot, BotBehaviour::RoomTargetKey);
    const Room* room = target.Type() == EntityTypes::Room ? f.GetRoom(EntityRefRoom(target)) : nullptr;
    // An unresolved room leaves the counter expired, so the bot sets off on the first step that
    // finds a valid target.
    if (room == nullptr) {
        return;
    }
    BotBehaviour::RepathTo(f, *bot, room->Fields.position);
}

void FleeAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    const EntityRef held = BotBehaviour::GetEntityRef(f, *bot, BotBehaviour::ActorTargetKey);
    const Actor* target = held.Type() == EntityTypes::Actor ? f.GetActor(EntityRefActor(held)) : nullptr;
    const FPVector2 position = bot->Transform2D.Position;
    // The distance is checked before the counter, so the threat is forgotten as soon as the bot is
    // far enough away, even between re-paths.
    if (target == nullptr || FPVector2::Distance(position, target->Transform2D.Position) > _distanceToFleeMax) {
        // Nothing to flee from, or the bot is safe.
        BotBehaviour::Set(f, *bot, BotBehaviour::ActorTargetKey, EntityRef::None);
        return;
    }
    if (BotBehaviour::RepathDue(f, *bot, _navMeshReset)) {
        // As far beyond the bot as the threat is before it, times the look-ahead factor.
        const FPVector2 away = position + (position - target->Transform2D.Position) * _lookAheadDistance;
        // With the bot at (10, 0), the threat at (7, 0) and a factor of 2, the point is (16, 0).
        // It may lie off the mesh, so it is snapped before it becomes the destination.
        BotBehaviour::RepathTo(f, *bot, BotBehaviour::SnapToMesh(f, away, f.GetNavMeshRegionMask()));
    }
}

}  // namespace Match
