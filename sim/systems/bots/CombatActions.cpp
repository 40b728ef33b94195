/*
 * Turns a bot's combat choices into input flags and target fields. Each Update resolves the bot
 * first and does nothing when the entity is no live actor. AttackAction aims at the actor that
 * GetActorTargetFromBB returns, while SetTargetAction stores its choice in the bot's own
 * actorTarget field, so the two need not name the same actor.
 */
#include "sim/systems/bots/CombatActions.h"

#include "platform/sim/FPMath.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/WeaponData.h"

namespace Match {

void AttackAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    const Actor* target = ZudiduUtils::GetActorTargetFromBB(f, bot->EntityRef());
    if (target == nullptr) {
        return;
    }
    // Facing (-sin r, cos r); the right hand (cos r, sin r).
    const FPVector2 facing = Utils::Facing(bot->Transform2D.Rotation);
    const FPVector2 right(facing.Y, -facing.X);
    const FPVector2 toTarget = target->Transform2D.Position - bot->Transform2D.Position;
    const FP angle = FPVector2::Angle(facing, toTarget) * FP::Rad2Deg;
    // The angle gives the size of the turn, this dot product its direction. With facing (0, 1) the
    // right hand is (1, 0), and a target at offset (3, 4) gives 3, so it lies to the right.
    const FP side = FPVector2::Dot(right, toTarget);

    // An empty slot cannot fire; the bot still lines up.
    const WeaponData* data = ActorCommon::CurrentWeaponData(f, *bot);
    InputComponent& input = bot->InputComponent;
    input.fire = data != nullptr && angle < data->aiAngle;
    // The fire flag is already set at this point, so an aligned bot still shoots; only the turn is
    // skipped.
    if (angle <= AlignedAngle) {
        return;
    }
    // At 90 degrees and a tick of 0.05 the turn is 4.5 x 0.05 = 0.225.
    const FP turn = Lockstep::FPMath::Clamp01((angle / TurnDivisor) * f.DeltaTime());
    if (side > FP::Zero) {
        input.rotation = -turn;
    } else if (side < FP::Zero) {
        input.rotation = turn;
    }
}

void ResetAttackAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    if (Actor* bot = BotBehaviour::Bot(f, e)) {
        bot->InputComponent.fire = false;
    }
}

void SetTargetAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    const Actor* nearest = nullptr;
    FP bestDistance = FP::MaxValue;
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        const Actor* actor = actors.Current;
        if (!ActorCommon::IsHumanDriven(*actor)) {
            continue;
        }
        const FP distance = FPVector2::Distance(bot->Transform2D.Position, actor->Transform2D.Position);
        // The comparison is strict, so of two humans at distance 5 the one met first in the
        // iteration stays chosen.
        if (distance < bestDistance) {
            nearest = actor;
            bestDistance = distance;
        }
    }
    if (nearest != nullptr) {
        bot->Fields.actorTarget = EntityRefActor(nearest->EntityRef());
    }
}

void UseHeal::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    if (Actor* bot = BotBehaviour::Bot(f, e)) {
        // The flag is assigned, not just raised, so a false canUseAmeliorator also clears a
        // request made earlier in the same step. The pack count is not tested here; CanUseLifePack
        // does that.
        bot->InputComponent.heal = bot->Fields.canUseAmeliorator;
    }
}

void UseShield::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    if (Actor* bot = BotBehaviour::Bot(f, e)) {
        // The same field gates healing and shielding, but each has its own input flag.
        bot->InputComponent.shield = bot->Fields.canUseAmeliorator;
    }
}

void CheckPickupValidityAction::Update(Lockstep::FrameBase& frame, Lockstep::EntityId e, Lockstep::AIContext&) const {
    Frame& f = BotBehaviour::MatchFrame(frame);
    Actor* bot = BotBehaviour::Bot(f, e);
    if (bot == nullptr) {
        return;
    }
    const EntityRef target = BotBehaviour::GetEntityRef(f, *bot, BotBehaviour::PickupTargetKey);
    if (target.Type() == EntityTypes::Pickup && f.PickupExists(EntityRefPickup(target))) {
        return;
    }
    // The key is cleared before the event is triggered, so a reaction to the event already finds
    // no pickup target.
    BotBehaviour::Set(f, *bot, BotBehaviour::PickupTargetKey, EntityRef::None);
    ActorCommon::TriggerBotEvent(f, bot, BotBehaviour::PickupCollectedEvent);
}

}  // namespace Match
