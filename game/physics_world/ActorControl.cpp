// The actor's frame of control: a bot keeps its agent and its pushes in step; the main player
// aims, moves, shoots and rolls from the virtual sticks and buttons in the camera's frame;
// every actor then turns and feeds its animator. Teleport places an actor at once. Selected in
// the level editor, an actor draws its agent's path.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/common/Options.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "game/progression/UserData.h"
#include "game/views/CameraManager.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualInput.h"

namespace Game::PhysicsWorld {

namespace {

constexpr float NoWeaponStoppingDistance = 15;
constexpr float RunFactor = 3;
// A push moves a bot itself (instead of its agent) while it moves more than 0.1 a frame.
constexpr float PushTakesOver = 0.01f;
const Engine::Vector3 Up{0, 1, 0};
const Engine::Vector3 Forward{0, 0, 1};

// An input name with its suffix; the plain name (no copy) without one.
template <class Read>
auto ReadInput(std::string_view name, std::string_view suffix, Read read) {
    if (suffix.empty()) return read(name);
    // The joined name lives until read returns, so a reader must not keep the view it is given.
    std::string full(name);
    full += suffix;
    return read(full);
}
float Axis(std::string_view name, std::string_view suffix) {
    return ReadInput(name, suffix, [](std::string_view n) { return Engine::VirtualInput::GetAxis(n); });
}
bool Button(std::string_view name, std::string_view suffix) {
    return ReadInput(name, suffix, [](std::string_view n) { return Engine::VirtualInput::GetButton(n); });
}

// The frame of stick and aim input: the camera rig's, the world's axes without one.
struct InputFrame {
    Engine::Vector3 right{1, 0, 0};
    Engine::Vector3 forward{0, 0, 1};
    bool thirdPerson = true;
};
InputFrame CameraFrame() {
    InputFrame frame;
    CameraManager* rig = CameraManager::Instance();
    // Without a rig, input is read as third person along the world's axes. A rig without a
    // transform also leaves the world's axes but sets the mode.
    if (rig == nullptr) return frame;
    frame.thirdPerson = rig->isTP;
    if (const Engine::Transform* t = rig->Transform()) {
        frame.right = t->right();
        frame.forward = t->forward();
    }
    return frame;
}

// Linear from [0, toMax] onto [0, 1], not clamped, keeping the sign.
float Remap(float value, float toMax) {
    // With toMax 0.8, an input of 0.4 gives 0.5 and -1 gives -1.25; the caller clamps the combined
    // vector afterwards. toMax must not be 0.
    const float magnitude = std::fabs(value) / toMax;
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace

Engine::Vector3 Actor::AimingPoint() const { return transform()->position() + transform()->up() * height; }

// The weapon is used without a null check after HoldsRangedWeapon, so that method must be true
// only with a weapon in hand.
float Actor::MoveSpeed() const {
    const Weapon* w = weaponInHand.Get();
    if (!HoldsRangedWeapon()) return noWeaponSpeed;
    return w->Shoot() ? shootingSpeed : baseSpeed;
}

float Actor::StoppingDistance() const {
    Weapon* w = weaponInHand.Get();
    const IDamaging* damaging = w != nullptr ? w->damagingObject() : nullptr;
    return damaging != nullptr ? damaging->Range() : NoWeaponStoppingDistance;
}

// The agent normally moves the bot. While a push is strong enough, the character controller moves
// it instead, and the agent is brought back in step once the push fades.
void Actor::BotStep() {
    const ActorsManager* manager = ActorsManager::Instance();
    if (const Actor* player = manager != nullptr ? manager->MainPlayerActor() : nullptr;
        player != nullptr && Options::Instance()->useVisibility)
        SwitchVisibility(RoomIntersect(roomsField, player->roomsField));
    Engine::AI::NavMeshAgent* a = agent.Get();
    const Engine::Vector3 move = velocity * Engine::Time::deltaTime();
    // Compares squares to save a root. At 60 frames a second, a push of 9 moves 0.15 a frame,
    // squared 0.0225, and takes over; a push of 3 moves 0.05, squared 0.0025, and leaves the agent
    // in charge.
    if (move.sqrMagnitude() > PushTakesOver) {
        if (a != nullptr) a->updatePosition = false;
        if (Engine::CharacterController* cc = characterController.Get()) collisionFlags = cc->Move(move);
    } else if (a != nullptr && !a->updatePosition) {
        // The agent's simulated position must be set to where the push left the bot before
        // updatePosition returns, or the agent would pull the bot back to its old place.
        a->SetNextPosition(transform()->position());
        a->updatePosition = true;
    }
    // Lets HandleAnimations treat a bot's walking like a player's stick motion.
    if (a != nullptr) motionField = a->velocity();
    DropEmptyWeapon();
}

// Aiming comes first because it sets the look direction and timer that HandleMovements turns by;
// shooting follows, from the new position and facing. The roll starts last, so its motion begins
// with the next call.
void Actor::InputStep() {
    const bool fire = CameraFrame().thirdPerson ? HandleAimThirdPerson() : HandleAimTopDown();
    const bool roll = HandleRoll();
    HandleMovements();
    HandleShoot(fire);
    if (roll) StartRolling();
}

bool Actor::HandleAimThirdPerson(std::string_view suffix) {
    const bool fire = Button("Fire", suffix);
    // Firing turns the actor to the camera's forward, flattened to the ground. Without a ranged
    // weapon the press is still returned, but the facing is left alone.
    if (fire && HoldsRangedWeapon()) {
        const Engine::Vector3 forward = CameraFrame().forward;
        rotationTimer = delayToKeepShootRotationActive;
        lookDirection = Engine::Vector3(forward.x, 0, forward.z);
    }
    return fire;
}

bool Actor::HandleAimTopDown(std::string_view suffix) {
    const InputFrame frame = CameraFrame();
    const Engine::Vector3 aim = Engine::Vector3::ClampMagnitude(
        frame.right * Axis("Mouse X", suffix) + frame.forward * Axis("Mouse Y", suffix), 1);
    // A centred stick keeps the last look direction. A slight tilt turns the actor without firing:
    // with a threshold of 0.5, a tilt of 0.3 only aims and one of 0.7 also shoots.
    if (aim != Engine::Vector3::zero()) {
        lookDirection = aim;
        rotationTimer = delayToKeepShootRotationActive;
    }
    return aim.magnitude() > shootThreshold;
}

bool Actor::HandleRoll(std::string_view suffix) { return Button("Roll", suffix); }

void Actor::HandleMovements(std::string_view suffix) {
    const float dt = Engine::Time::deltaTime();
    const float h = Axis("Horizontal", suffix);
    const float v = Axis("Vertical", suffix);
    motionInput = Engine::Vector3(h, 0, v);
    const float remappedH = Remap(h, axisRemapToMax);
    const float remappedV = Remap(v, axisRemapToMax);
    Engine::Transform* t = transform();
    if (isRolling) {
        // A roll from standstill goes where the actor faces. Otherwise motionField carries the
        // direction from frame to frame, and the stick does not steer the roll.
        if (motionField == Engine::Vector3::zero()) motionField = t->forward();
        // Progress runs from 0 to about 1 over the roll; a duration of 0 counts as finished, which
        // avoids a division by zero.
        const float progress = rollDuration > 0 ? currentRollingTimer / rollDuration : 1;
        motionField = motionField.normalized() * (rollSpeedCurve.Evaluate(progress) * rollSpeed);
        currentRollingTimer += dt;
        if (currentRollingTimer > rollDuration) isRolling = false;
    } else {
        const InputFrame frame = CameraFrame();
        // The clamp stops diagonals from being faster: right 1 and forward 1 have length 1.41 and
        // are cut to 1, while smaller tilts keep their slower pace.
        motionField = Engine::Vector3::ClampMagnitude(frame.right * remappedH + frame.forward * remappedV, 1);
    }
    const float speed = MoveSpeed() * (Button("Run", suffix) ? RunFactor : 1);
    // A roll's motionField already holds rollSpeed and is multiplied by the move speed too: a
    // curve value of 1, a rollSpeed of 2 and a speed of 5 move 10 units a second. The push in
    // velocity is added apart, unaffected by running or rolling.
    const Engine::Vector3 step = (motionField * speed + Up * yDir) * dt + velocity * dt;
    if (Engine::CharacterController* cc = characterController.Get()) collisionFlags = cc->Move(step);
    // The distance walked counts the move along the ground, not the constant pull down.
    UserData::EOGinfo.distanceWalked += Engine::Vector3(step.x, 0, step.z).magnitude();
    const Engine::Vector3 p = t->position();
    // Height is pinned to 0 after the controller's move, so neither the downward pull nor a
    // climbed edge adds up over frames.
    t->SetPosition(Engine::Vector3(p.x, 0, p.z));
    // While the aim timer runs, the actor faces the aim at once; otherwise it eases round. With dt
    // 0.02 and rotationSpeed 10, it covers a fifth of the way in a frame, and the cap at 1
    // prevents overshoot on slow frames.
    if (rotationTimer > 0)
        t->SetForward(lookDirection);
    else
        t->SetForward(Engine::Vector3::Lerp(t->forward(), lookDirection, std::min(1.0f, dt * rotationSpeed)));
}

void Actor::HandleShoot(bool fire) {
    if (fire) FindTarget();
    Weapon* w = weaponInHand.Get();
    if (w == nullptr) return;
    // The weapon is told false as well as true, so it learns when the trigger is released.
    if (Ammo() > 0)
        w->Shoot(fire);
    else
        DropEmptyWeapon();
}

void Actor::StartRolling() {
    // canRoll is cleared below, so the end of one roll does not by itself allow the next.
    if (isRolling || !canRoll) return;
    UserData::EOGinfo.rolls += 1;
    currentRollingTimer = 0;
    isRolling = true;
    canRoll = false;
    if (Engine::Animator* anim = animator.Get())
        if (auto id = paramsHashes.find("Roll"); id != paramsHashes.end()) anim->SetTrigger(id->second);
}

// Counts down the aim timer, which is why it must follow the movement step that reads it. Once the
// timer is out, the look direction follows the motion.
void Actor::HandleAnimations() {
    const float dt = Engine::Time::deltaTime();
    const float speed = MoveSpeed();
    const bool moving = motionField != Engine::Vector3::zero();
    if (rotationTimer > 0)
        rotationTimer -= dt;
    else if (moving)
        lookDirection = motionField;
    // In the top-down view, a main player without a ranged weapon faces where it walks, even while
    // the aim timer runs.
    if (IsMainPlayer() && !HoldsRangedWeapon() && !CameraFrame().thirdPerson && rotationTimer > 0 && moving) {
        lookDirection = motionField;
        transform()->SetForward(lookDirection);
    }
    const float angle = Engine::Vector3::SignedAngle(lookDirection, motionField, Up);
    // Expresses the motion relative to the look direction: moving the way it looks gives X 0 and Z
    // equal to the speed, and backing away gives an angle of 180 and a negative Z.
    const Engine::Vector3 local = Engine::Quaternion::AngleAxis(angle, Up) * Forward * motionField.magnitude();
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return;
    const auto set = [&](std::string_view name, auto apply) {
        // A parameter the animator does not have is skipped, so controllers with fewer parameters
        // work too.
        if (auto id = paramsHashes.find(name); id != paramsHashes.end()) apply(id->second);
    };
    set("X", [&](int id) { anim->SetFloat(id, local.x); });
    set("Z", [&](int id) { anim->SetFloat(id, local.z); });
    // A speed ratio without a base speed would be no number: 0.
    set("SpeedMultiplier", [&](int id) { anim->SetFloat(id, baseSpeed != 0 ? speed / baseSpeed : 0); });
    set("HasWeapon", [&](int id) { anim->SetBool(id, HoldsRangedWeapon()); });
}

void Actor::Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    // Without this, the next frames would turn the actor back towards its old look direction.
    lookDirection = transform()->forward();
    if (CameraManager* rig = CameraManager::Instance()) rig->Teleport(position, rotation);
    // Makes the physics scene take the new pose now, so queries later in the same frame do not
    // find the actor at its old place.
    Engine::Physics::SyncTransforms();
}

void Actor::OnDrawGizmosSelected() {
    const Engine::AI::NavMeshAgent* walker = agent.Get();
    if (walker == nullptr) return;
    const std::vector<Engine::Vector3>& corners = walker->path().corners;
    Engine::Gizmos::SetColor(IsBot() ? Engine::Color::red() : Engine::Color::cyan());
    // Draws from each corner to the one before, so a path of fewer than two corners draws nothing.
    for (std::size_t i = 1; i < corners.size(); ++i) Engine::Gizmos::DrawLine(corners[i - 1], corners[i]);
}

}  // namespace Game::PhysicsWorld
