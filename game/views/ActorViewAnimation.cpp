// The actor view's work after all updates: the animator from the simulated movement and aim,
// the model's facing and the weapon's aim, the two arrows, and the escape move.
//
// Movement reaches the animator as `motion`: the actor's movement normalised to its speed,
// smoothed in direction and in length at their own rates. The model faces the aim while a
// shot's hold runs, and otherwise its movement when it moves freely (its aim when the mover
// corrects it out of an obstacle); a model at rest keeps the last facing it moved with. The
// locomotion blend is `motion` seen from the facing: "X" sideways, "Z" ahead.
#include "game/views/ActorView.h"

#include "framework/script/ScriptUtils.h"
#include "framework/util/MathHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/views/ViewFrame.h"
#include "game/views/WeaponView.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/WeaponData.h"

namespace Game {

namespace {

constexpr Engine::Vector3 AnimationUp{0, 1, 0};
constexpr Engine::Vector3 AnimationForward{0, 0, 1};
// The chopper arrow comes on by itself in the match's last minute.
constexpr float ChopperArrowSecondsLeft = 60;
// Within this distance of its target an arrow is put out of sight below the view.
constexpr float ArrowHideDistance = 2;
constexpr float ArrowHiddenDepth = 100;
// The escape move: the model's turn toward the ladder per second, the climb's speed and its
// top.
constexpr float EscapeTurnRate = 4;
constexpr float EscapeRiseSpeed = 3.5f;
constexpr float EscapeRiseHeight = 2;
// The weapon types that share a bit with this one are aimed at weaponLookAt (every type but
// MELEE).
constexpr Match::WEAPON_TYPE AimedWeaponTypes = static_cast<Match::WEAPON_TYPE>(3);

void SetFloatParam(Engine::Animator& animator, const auto& param, float value) {
    if (param.present) animator.SetFloat(param.hash, value);
}

void SetBoolParam(Engine::Animator& animator, const auto& param, bool value) {
    if (param.present) animator.SetBool(param.hash, value);
}

}  // namespace

const ActorView::AnimatorParams& ActorView::AnimParams(const Engine::Animator& current) {
    if (_animParams.owner == &current) return _animParams;
    _animParams = {};
    _animParams.owner = &current;
    const auto resolve = [this](AnimatorParam& param, std::string_view name) {
        auto found = paramsHashes.find(name);
        if (found != paramsHashes.end()) param = {found->second, true};
    };
    resolve(_animParams.X, "X");
    resolve(_animParams.Z, "Z");
    resolve(_animParams.SpeedMultiplier, "SpeedMultiplier");
    resolve(_animParams.OneHandedMelee, "OneHandedMelee");
    resolve(_animParams.OneHandedGun, "OneHandedGun");
    resolve(_animParams.TwoHandedGun, "TwoHandedGun");
    resolve(_animParams.HasWeapon, "HasWeapon");
    resolve(_animParams.Jump, "Jump");
    return _animParams;
}

void ActorView::LateUpdate() {
    if (GameManager::GameState() != GAMESTATES::GAMEPLAY) return;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    HandleAnimations(*frame, *actor);
    UpdateArrows(*frame, *actor);
}

void ActorView::UpdateArrows(Match::Frame& frame, const Match::Actor& actor) {
    if (Engine::GameObject* revenge = arrowRevengeContainer.Get(); revenge != nullptr && revenge->activeSelf()) {
        // The revenge arrow goes for good once the killer is dead or gone.
        const Match::Actor* killer = frame.GetActor(actor.Fields.killer);
        if (killer == nullptr || !killer->Fields.alive)
            revenge->SetActive(false);
        else
            MoveArrow(revenge, ViewGround(killer->Transform2D.Position));
    }
    if (Engine::GameObject* chopper = arrowChopper.Get(); chopper != nullptr && chopper->activeSelf()) {
        if (Engine::GameObject* target = FTUEArrowTarget.Get()) MoveArrow(chopper, target->transform()->position());
        return;
    }
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    if (timers == nullptr || timers->currentGameTimer > ChopperArrowSecondsLeft) return;
    if (Options::Instance()->simulationCheats.goldEscape || !isLocal || actor.Fields.isEscaped) return;
    if (LevelManagerLockstep* level = LevelManagerLockstep::Instance()) FTUEArrowTarget = level->exitInfo;
    SetArrowChopper();
}

void ActorView::HandleAnimations() {
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame != nullptr && actor != nullptr) HandleAnimations(*frame, *actor);
}

void ActorView::HandleAnimations(Match::Frame& frame, const Match::Actor& actor) {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    if (IsContraintPush()) return;
    const AnimatorParams& params = AnimParams(*a);
    const float dt = Engine::Time::deltaTime();

    const Engine::Vector3 look = CalculateLook(ViewFloat(actor.Transform2D.Rotation));
    lookDirection = Engine::Vector3::Slerp(lookDirection, look, dt * lookLerp);

    Engine::Vector3 move;
    Engine::Vector3 correction;
    if (actor.Fields.controllerType == Match::CONTROLLER_TYPE::PLAYER) {
        move = ViewGround(actor.KCC.finalMotion);
        correction = ViewGround(actor.KCC.correction);
    } else {
        move = ViewGround(actor.NavMeshAgent.Velocity);
    }

    // The target is per second of this frame: a frame that took no time has none, and the
    // smoothed motion stays as it was.
    const Match::ActorData* data = actor.Fields.actorData(frame);
    if (dt > 0 && data != nullptr) {
        const Engine::Vector3 target = Framework::MathHelper::Clamp(move / ViewFloat(data->movementSpeed)) / dt;
        const Engine::Vector3 direction =
            Engine::Vector3::Slerp(motion.normalized(), target.normalized(), dt * motionDirectionLerp);
        motion = direction * Framework::MathHelper::Lerp(motion.magnitude(), target.magnitude(), dt * motionMagnitudeLerp);
    }

    const bool moving = move.sqrMagnitude() > 0;
    Engine::Vector3 facing = lookDirection;
    if (rotationTimer > 0)
        rotationTimer -= dt;
    else if (moving && correction == Engine::Vector3::zero())
        facing = motion;

    if (Engine::GameObject* container = characterContainer.Get()) {
        Engine::Transform* t = container->transform();
        if (moving) {
            t->SetForward(facing);
            savedForward = t->forward();
        } else {
            t->SetForward(savedForward);
        }
    }

    const float theta = Engine::Vector3::SignedAngle(facing, motion, AnimationUp);
    const Engine::Vector3 blend = (Engine::Quaternion::AngleAxis(theta, AnimationUp) * AnimationForward) * motion.magnitude();
    SetFloatParam(*a, params.X, blend.x);
    SetFloatParam(*a, params.Z, blend.z);
    SetFloatParam(*a, params.SpeedMultiplier, 1);

    if (WeaponView* view = weaponView())
        if (const Match::WeaponData* weapon = view->GetWeaponData()) {
            SetBoolParam(*a, params.OneHandedMelee, weapon->weaponType == Match::WEAPON_TYPE::MELEE);
            SetBoolParam(*a, params.OneHandedGun, weapon->weaponType == Match::WEAPON_TYPE::ONE_HANDED);
            SetBoolParam(*a, params.TwoHandedGun, weapon->weaponType == Match::WEAPON_TYPE::TWO_HANDED);
            if (Framework::MathHelper::IncludedIn(weapon->weaponType, AimedWeaponTypes))
                if (Engine::GameObject* aim = weaponLookAt.Get()) view->transform()->LookAt(*aim->transform());
        }

    prevPos = transform()->position();
}

void ActorView::MoveArrow(Engine::GameObject* arrow, const Engine::Vector3& targetPos) {
    if (arrow == nullptr || !arrow->activeSelf()) return;
    const Engine::Vector3 d = transform()->position() - Engine::Vector3{targetPos.x, 0, targetPos.z};
    Engine::Transform* t = arrow->transform();
    t->SetLocalPosition(d.magnitude() < ArrowHideDistance ? AnimationUp * -ArrowHiddenDepth : Engine::Vector3::zero());
    t->SetRotation(Engine::Quaternion::Lerp(t->rotation(), Engine::Quaternion::LookRotation(d),
                                            arrowRevengeMoveSpeed * Engine::Time::deltaTime()));
}

void ActorView::MoveToEscapePoint() {
    const float dt = Engine::Time::deltaTime();
    Engine::Transform* view = transform();
    const Engine::Vector3 start = view->position();
    if (Engine::GameObject* model = characterGO.Get()) {
        const Engine::Vector3 towards = (_escapeTargetPos - Engine::Vector3{start.x, 0, start.z}).normalized();
        Engine::Transform* t = model->transform();
        t->SetRotation(Engine::Quaternion::Lerp(t->rotation(), Engine::Quaternion::LookRotation(towards, AnimationUp),
                                                dt * EscapeTurnRate));
    }
    Engine::Animator* a = animator.Get();
    if (a != nullptr) {
        const AnimatorParams& params = AnimParams(*a);
        SetFloatParam(*a, params.Z, 1);
        SetBoolParam(*a, params.HasWeapon, false);
    }
    if (Engine::GameObject* weapons = weaponContainer.Get()) weapons->SetActive(false);

    // Glide toward the ladder while far from it and on the ground.
    if (Engine::Vector3::Distance(start, _escapeTargetPos) >= distMinFromLadder && start.y < maxJump)
        view->SetPosition(Engine::Vector3::Lerp(start, _escapeTargetPos, dt));

    // Jump once near it (and keep on once off the ground): rise to the top, then hand over to
    // the helicopter camera when the ladder's animation has played.
    const Engine::Vector3 now = view->position();
    if (!(Engine::Vector3::Distance(now, _escapeTargetPos) <= distToJumpToLadder || now.y > 0)) return;
    if (a != nullptr)
        if (const AnimatorParam& jump = AnimParams(*a).Jump; jump.present) a->SetTrigger(jump.hash);
    if (now.y < EscapeRiseHeight) {
        view->SetPosition(now + AnimationUp * (EscapeRiseSpeed * dt));
        return;
    }
    if (!isLocal) return;
    const Engine::GameObject* ladder = _escapeTarget.Get();
    const Engine::Animation* animation = ladder != nullptr ? ladder->GetComponent<Engine::Animation>() : nullptr;
    // Without the ladder's animation there is nothing to wait for.
    const float wait = animation != nullptr ? animation->clipLength() : 0;
    QuorScript::ScriptUtils::CallDelayed(wait, [] { SwitchToChopperCamera(); });
}

}  // namespace Game
