// ActorSystem::Update: once per tick, the cop wave countdown, then every actor in the
// pool's used-list order. The order of the steps is part of the rules: later steps read what
// earlier ones wrote in the same tick.

#include "platform/sim/AIContext.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/HFSMManager.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"

namespace Match {

using namespace Lockstep::Literals;
using Lockstep::FPMath;

namespace {

// A push slower than this neither steers the actor nor decays.
constexpr FP PushThreshold = 0.1_FP;
constexpr int32_t RunningFactor = 3;

// Stops a heal or shield use in progress; `canUseAfter` says whether another may start
// (not while a roll lasts).
void StopAmeliorator(Frame& f, Actor* actor, bool canUseAfter) {
    actor->Fields.isUsingAmeliorator = false;
    actor->Fields.canUseAmeliorator = canUseAfter;
    f.Events().OnActorCanceledAmeliorator(actor->EntityRef());
}

void StartAmeliorator(Frame& f, Actor* actor, FP duration, const ActorData& data, const char* pickup) {
    ActorFields& fields = actor->Fields;
    fields.isUsingAmeliorator = true;
    fields.canUseAmeliorator = false;
    fields.currentAmelioratorTimer = duration;
    fields.currentCancelAmelioratorTimer = data.delayMoveCancelAmeliorator;
    fields.currentAmelioratorData(&ActorCommon::Require<PickupData>(f, pickup));
    f.Events().OnActorUsedAmeliorator(actor->EntityRef());
}

// A use in progress: the actor stands still; when the use completes, the pack is consumed.
void ContinueAmeliorator(Frame& f, Actor* actor, const ActorData& data) {
    ActorFields& fields = actor->Fields;
    const FP dt = f.DeltaTime();
    actor->InputComponent.movement = FPVector2::Zero;
    fields.currentAmelioratorTimer -= dt;
    fields.currentCancelAmelioratorTimer -= dt;
    if (fields.currentAmelioratorTimer >= FP::Zero) {
        return;
    }
    fields.canUseAmeliorator = true;
    const PickupData* held = fields.currentAmelioratorData(f);
    const auto* pack = held != nullptr ? held->As<PickupDataAmeliorator>() : nullptr;
    const AMELIORATORS_TYPES kind = pack != nullptr ? pack->amelioratorsType : AMELIORATORS_TYPES::NONE;
    if (kind == AMELIORATORS_TYPES::SHIELD) {
        actor->Stats.Shield = FPMath::Min(actor->Stats.Shield + pack->HPAdd, data.baseShield);
        fields.shieldPackNumber -= 1;
    } else if (kind == AMELIORATORS_TYPES::HP) {
        actor->Stats.HP = FPMath::Min(actor->Stats.HP + pack->HPAdd, data.baseHP);
        fields.lifePackNumber -= 1;
    }
    f.Events().OnActorAmeliorated(actor->EntityRef());
    fields.isUsingAmeliorator = false;
    if (fields.controllerType == CONTROLLER_TYPE::AI) {
        ActorCommon::TriggerBotEvent(f, actor, BotBehaviour::AmelioratorUsedEvent);
    }
}

// The roll: its velocity along the walking direction (or the facing when standing), shaped
// by the roll curve over the share of the roll done; the roll ends after rollDuration and
// can start again rollCooldown after its start.
void Roll(Actor* actor, const ActorData& data, FPVector2& velocity) {
    ActorFields& fields = actor->Fields;
    if (fields.canRoll) {
        return;
    }
    if (fields.isRolling) {
        if (fields.currentRollTimer > data.rollDuration) {
            fields.canUseAmeliorator = true;
            fields.isRolling = false;
        } else {
            const FPVector2 direction =
                (velocity == FPVector2::Zero ? Utils::Facing(actor->Transform2D.Rotation) : velocity).Normalized();
            velocity = (direction * data.rollSpeedCurve.Evaluate(fields.currentRollTimer / data.rollDuration)) * data.rollSpeed;
        }
    }
    if (fields.currentRollTimer > data.rollCooldown) {
        fields.canRoll = true;
    }
}

// Running triples the velocity; firing a ranged weapon that is not reloading and being in a
// hiding place each halve it.
FPVector2 SpeedFactors(Frame& f, const Actor& actor, FPVector2 velocity) {
    if (actor.InputComponent.running) {
        velocity = velocity * RunningFactor;
    }
    const Weapon* weapon = ActorCommon::CurrentWeapon(f, actor);
    const WeaponData* weaponData = weapon != nullptr ? weapon->Fields.weaponData(f) : nullptr;
    if (weaponData != nullptr && Utils::IncludedIn(weaponData->weaponType, WEAPON_TYPE::FIREARM) &&
        weapon->Fields.isShooting && weapon->Fields.reloadTimeInSeconds <= FP::Zero) {
        velocity = velocity * FP::Half;
    }
    if (actor.Fields.hiddingPlace != EntityRef::None) {
        velocity = velocity * FP::Half;
    }
    return velocity;
}

// The motion after the push: a strong blocking push carries the actor alone, a weaker one
// adds to his walking; any push above the threshold decays by the actor's drag.
FPVector2 Push(Frame& f, Actor* actor, const ActorData& data, FPVector2 velocity) {
    Pushable& push = actor->Pushable;
    const FP strength = push.velocity.Magnitude();
    if (strength <= PushThreshold) {
        return velocity;
    }
    static const GameplayData defaults;
    const GameplayData* gameplay = f.Global()->gameplayData(f);
    const FP release = (gameplay != nullptr ? *gameplay : defaults).pushReleaseContraintPercent;
    const FPVector2 motion = push.blockMovement && strength > push.initialVelocity.Magnitude() * release
                                 ? push.velocity
                                 : push.velocity + velocity;
    push.velocity = push.velocity * (FP::One - f.DeltaTime() * data.drag);
    return motion;
}

FP VisibilityDistance(const Actor& actor, const ActorData& data) {
    const ActorFields& fields = actor.Fields;
    if (fields.hiddingPlace != EntityRef::None) {
        return actor.InputComponent.movement == FPVector2::Zero ? data.distanceOfViewInHiddingPlace
                                                                : data.distanceOfViewInMovingHiddingPlace;
    }
    if (fields.hideInBush && fields.visibleInBush <= FP::Zero) {
        return data.distanceOfViewInBush;
    }
    return data.distanceOfView;
}

}  // namespace

void ActorSystem::Update(Frame& f) {
    if (!ActorCommon::HasAssets(f)) {
        return;
    }
    CheckCopsSpawn(f);
    const FP dt = f.DeltaTime();
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        Actor* actor = actors.Current;
        if (actor->Fields.isEscaped) {
            continue;
        }
        if (actor->Fields.alive) {
            UpdateAliveActor(f, actor, actors);
        } else {
            UpdateDeadActor(f, actor);
        }
        if (ActorCommon::IsCop(*actor)) {
            actor->Properties.copPlayTime += dt;
        }
        if (actor->Fields.visibleInBush > FP::Zero) {
            actor->Fields.visibleInBush -= dt;
        }
    }
}

void ActorSystem::UpdateAliveActor(Frame& f, Actor* actor, const ActorIterator& position) {
    const ActorData& data = ActorCommon::DataOf(f, *actor);
    const FP dt = f.DeltaTime();
    ActorFields& fields = actor->Fields;
    InputComponent& input = actor->InputComponent;

    if (ActorCommon::IsHumanDriven(*actor)) {
        ReadPlayerInput(f, actor, data);
    } else {
        input.movement = FPVector2::Zero;
        input.rotation = FP::Zero;
        input.fire = false;
        input.roll = false;
        input.heal = false;
        input.shield = false;
        input.interactObject = EntityRef::None;
        Lockstep::AIContext context;
        Lockstep::HFSMManager::Update(f, dt, &fields.HFSMAgent.Data, actor->EntityRef().ToEntityId(), context);
    }

    // A: a heal or shield use starts; with both asked in one tick the shield wins.
    if (input.heal) {
        StartAmeliorator(f, actor, data.healDuration, data, HPPickupPath);
    }
    if (input.shield) {
        StartAmeliorator(f, actor, data.shieldDuration, data, ShieldPickupPath);
    }
    // B: a use in progress.
    if (fields.isUsingAmeliorator) {
        ContinueAmeliorator(f, actor, data);
    }
    // C: walking.
    FPVector2 velocity = input.movement * data.movementSpeed;
    fields.currentRollTimer += dt;
    // D: rolling.
    Roll(actor, data, velocity);
    // E: speed factors, on the walking (or rolling) velocity.
    const FPVector2 base = velocity;
    velocity = SpeedFactors(f, *actor, velocity);
    // F, G: pushes, then the mover, which passes through the actor's hiding object.
    const FPVector2 motion = Push(f, actor, data, velocity);
    if (const KCCData* kcc = actor->KCC.data(f)) {
        kcc->Move(f, actor->EntityRef(), motion, fields.hiddingPlace);
    }
    // H: bookkeeping.
    actor->Properties.distanceWalked += base.Normalized().SqrMagnitude() * dt;
    actor->Transform2D.Rotation += (input.rotation * data.rotationSpeed) * dt;
    if (ActorCommon::IsCop(*actor) && ActorCommon::IsPlayerControlled(*actor)) {
        CheckCopHelp(f, actor, position);
    }
    if (fields.invincibleTimer <= FP::Zero) {
        fields.invincible = false;
    } else {
        fields.invincibleTimer -= dt;
    }
    // I: interactions.
    Interact(f, actor);
    if (ActorCommon::IsPlayerControlled(*actor)) {
        UpdateInteractibleObjects(f, actor);
    }
    // J: how far others see the actor.
    fields.visibilityDistance = VisibilityDistance(*actor, data);
}

void ActorSystem::ReadPlayerInput(Frame& f, Actor* actor, const ActorData& data) {
    ActorFields& fields = actor->Fields;
    InputComponent& input = actor->InputComponent;
    // A human-driven actor without a player (a bot whose data has no bot graph) reads an
    // empty record and stands still.
    static const Input none;
    const Lockstep::PlayerRef player = fields.player;
    const Input& record =
        player.IsValid() && player.Player() < Input::MAX_COUNT ? *f.GetPlayerInput(player.Player()) : none;

    input.movement = record.movement;
    input.rotation = record.rotation;
    input.fire = record.fire.WasPressed() || record.fire.IsDown();
    input.roll = record.roll.WasPressed() && fields.canRoll;
    input.heal = record.heal.WasPressed() && fields.canUseAmeliorator && fields.lifePackNumber >= 1 &&
                 actor->Stats.HP < data.baseHP;
    input.shield = record.shield.WasPressed() && fields.canUseAmeliorator && fields.shieldPackNumber >= 1 &&
                   actor->Stats.Shield < data.baseShield;
    input.running = record.running.WasPressed() || record.running.IsDown();
    input.interactObject = record.interactObject;
    ApplyUiCommand(f, actor, record.ui);

    if (ActorCommon::IsPlayerControlled(*actor)) {
        FindTarget(f, actor);
    }
    if (input.fire) {
        FindTarget(f, actor);
        if (fields.isUsingAmeliorator) {
            StopAmeliorator(f, actor, true);
        }
    }
    if (input.roll) {
        OnActorUnhidden(f, actor->EntityRef());
        fields.canRoll = false;
        fields.isRolling = true;
        fields.currentRollTimer = FP::Zero;
        f.Events().OnActorRoll(actor->EntityRef());
        if (fields.isUsingAmeliorator) {
            // The pack may be used again when the roll ends.
            StopAmeliorator(f, actor, false);
        }
    }
    if (fields.currentCancelAmelioratorTimer < FP::Zero && record.movement.Magnitude() > data.valueMoveCancelAmeliorator &&
        fields.isUsingAmeliorator) {
        StopAmeliorator(f, actor, true);
    }
}

void ActorSystem::ApplyUiCommand(Frame& f, Actor* actor, UI_INPUTS command) {
    switch (command) {
        case UI_INPUTS::NONE:
        case UI_INPUTS::REZ_COP:
            break;
        case UI_INPUTS::INVENTORY_0:
            f.Signals().SwitchWeapon(actor, 0);
            break;
        case UI_INPUTS::INVENTORY_1:
            f.Signals().SwitchWeapon(actor, 1);
            break;
        case UI_INPUTS::INVENTORY_2:
            f.Signals().SwitchWeapon(actor, 2);
            break;
        case UI_INPUTS::GAME_OVER_1:
            f.Signals().GlobalGameOver(true);
            break;
        case UI_INPUTS::GAME_OVER_2:
            f.Global()->actorEscaped = 3;
            f.Signals().GlobalGameOver(false);
            break;
        case UI_INPUTS::GAME_OVER_3:
            f.Signals().GlobalGameOver(false);
            break;
    }
}

}  // namespace Match
