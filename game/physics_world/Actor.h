#pragma once
// One character of the engine-physics match world, an inmate or a cop, driven by the local
// user (the main player) or by the game (a bot on a navigation-mesh agent). A scene
// component; it never reads or feeds the simulation.
//
// Life: at creation the slots are emptied and the game-state event is followed; on the first
// frame a bot draws its nickname, the weapons placed under weaponContainer are turned into
// default-weapon templates (then destroyed), and a routine begins that waits for the framework,
// sets the character up, maps the animator's parameters, takes the game manager, enables the
// controller, starts playing in GAMEPLAY and comes alive at full HP. GAME_OVER stops the agent
// and resets the actor; GAMEPLAY starts playing; MATCHMAKING sets the main player's character
// up again. Every frame while alive in GAMEPLAY: regeneration (inmates only, 10 s after the
// last hit), control, spawn protection, a cop main player's play time and help timer, and
// the main player's target.
//
// Hits (GetHit) are ignored on a dead, protected or rolling actor and between cops; they
// show feedback, take HP (a negative value heals, up to BaseHP), count in the match record,
// restart the regeneration delay and kill at 0. Die runs once per life: effects, drops in
// order (weapons by slot, a health pack for an inmate, money, tokens), kill credit, onDied,
// Reset, then a bot is destroyed 0.1 s later and another actor is deactivated with the
// revenge marker set when an inmate killed it. Kill credit: every death whose killer is
// another actor credits that killer (OnKill). Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStates.h"
#include "game/common/Ameliorator.h"
#include "game/common/MainPlayer.h"
#include "game/flow/hud/Lifebar.h"
#include "game/flow/hud/RevengeSystem.h"
#include "game/physics_world/IDamageable.h"
#include "game/physics_world/Room.h"
#include "game/physics_world/Weapon.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ai/NavMeshAgent.h"
#include "platform/engine/physics/CharacterController.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game::PhysicsWorld {

class Pickup;

class Actor : public Engine::Behaviour, public IActor, public IDamageable, public IPushable {
public:
    // The editor's view: the runtime state read-only (the weapon in hand as "weapon", the
    // last motion as "motion").
    static void Reflect(Framework::TypeBuilder<Actor>& t);

    enum class ACTOR_TYPES : std::int32_t { INMATE = 0, COP = 1 };
    enum class ACTOR_CONTROLLER : std::int32_t { MAIN_PLAYER = 0, AI = 1, DEACTIVATED = 2 };

    static constexpr const char* LogId = "Actor";
    // Seconds between a bot's death and the destruction of its object.
    static constexpr float BotDestroyDelay = 0.1f;
    // Seconds between a level-up and its effect.
    static constexpr float LevelUpFXDelay = 0.3f;
    // Money a dying cop or inmate bot adds: max(1, MoneyInmatesBase - registered inmates)
    // times 1 or 2.
    static constexpr std::int32_t MoneyInmatesBase = 20;
    // Cop kill points of the revenge kill and of any other kill.
    static constexpr std::int32_t RevengeKillPoints = 5;
    static constexpr std::int32_t KillPoints = 1;

    using DiedHandler = Framework::Handler<Actor*, Actor*>;
    using ReceivedDamagesHandler = Framework::Handler<Actor*>;

    // Raised by Die for every actor of the world, with (dead, killer).
    static Framework::EventAccess<Actor*, Actor*> onDied() {
        return {DiedList(), Framework::EventAccess<Actor*, Actor*>::Adding::Combine};
    }
    // Raised by GetHit when a hit takes more than 0 HP, with the shooter.
    Framework::HandlerList<Actor*> onReceivedDamages;

    Engine::Handle<Engine::GameObject> characterContainer;
    // The character model: the template to use, then its copy under characterContainer.
    Engine::Handle<Engine::GameObject> characterGO;
    Engine::Handle<Engine::GameObject> weaponLookAt;
    Engine::Handle<Engine::GameObject> weaponContainer;
    Engine::Handle<Engine::CharacterController> characterController;
    Engine::Handle<Engine::AI::NavMeshAgent> agent;
    Engine::Handle<Weapon> weaponInHand;
    // Slot 0 melee, slots 1 and 2 ranged.
    std::array<Engine::Handle<Weapon>, 3> inventory;
    // Weapon templates given when gameplay starts; an empty entry is skipped.
    std::vector<Engine::Handle<Weapon>> defaultWeapons;
    ACTOR_TYPES type = ACTOR_TYPES::INMATE;
    ACTOR_CONTROLLER controller = ACTOR_CONTROLLER::AI;
    Engine::Handle<Lifebar> lifebar;
    // The colour of the damage numbers this actor causes.
    Engine::Color color{1, 0, 0, 1};
    // Height above the origin of the aiming point and of the drops.
    float height = 0;
    Engine::Handle<Engine::GameObject> target;
    std::vector<Engine::Handle<Engine::GameObject>> toHide;
    std::vector<Engine::Handle<Engine::GameObject>> characterTemplates;
    Engine::Handle<Engine::SkinnedMeshRenderer> characterMesh;
    bool aliveField_ = false;
    float startHP = 100;
    float hpField = 100;
    float hpRegenDelay = 10;
    float hpRegenInterval = 1;
    float hpRegenPerInterval = 10;
    float hpRegenByKill = 30;
    float hpRegenTimer = 0;
    Engine::RoutineHandle hpRegenRoutine;
    Engine::Handle<RevengeSystem> revengeSystem;
    Engine::Handle<Engine::Animator> animator;
    float yDir = -1;
    Engine::Vector3 motionField;
    Engine::Vector3 motionInput;
    float axisRemapToMax = 0.5f;
    float baseSpeed = 0;
    float noWeaponSpeed = 0;
    float shootingSpeed = 0;
    float rollSpeed = 0;
    float rollDuration = 0;
    Engine::AnimationCurve rollSpeedCurve;
    bool isRolling = false;
    bool canRoll = true;
    float currentRollingTimer = 0;
    float viewDistance = 10;
    Engine::Vector3 lookDirection{0, 0, 1};
    float delayToKeepShootRotationActive = 1.2f;
    float rotationTimer = 0;
    float rotationSpeed = 10;
    float shootThreshold = 0.75f;
    float shootAssistRadiusNear = 0.66f;
    float shootAssistRadiusFar = 1.5f;
    float LOSDistance = 0;
    // The rooms whose volume the actor is in; kept by the rooms.
    std::vector<Engine::Handle<Room>> roomsField;
    static constexpr std::size_t kRoomsAtOnce = 4;
    std::string nickName;
    std::vector<std::shared_ptr<const Ameliorator>> ameliorators;
    Ameliorator::Stats stats;
    std::int32_t kills = 0;
    std::int32_t money = 0;
    std::int32_t tokens = 0;
    bool unlimitedAmmo = false;
    std::string FXOnDeath = "DeathFX";
    std::string nonViolentFXOnDeath;
    std::string FXOnRevive = "ReviveFX";
    std::string FXOnInvincible = "InvincibleFX";
    std::string FXOnHeal = "FxHeal";
    std::string FXLevelUp = "LevelUpFX";
    float mass = 1;
    Engine::Vector3 velocity;
    float drag = 0.2f;
    float bounce = 1;
    float forceTransmitionRatio = 0.5f;
    Engine::CollisionFlags collisionFlags = Engine::CollisionFlags::None;
    float currentInvincibleTimer = 0;
    float currentHelpTimer = 0;
    bool isInvincible = false;
    bool visible = true;
    Engine::RaycastHit hit;
    std::array<Engine::RaycastHit, 16> hits{};
    std::map<std::string, int, std::less<>> paramsHashes;
    Engine::Handle<GameManager> gameManager;

    // ---- Derived values and the two interfaces ----
    float BaseHP() const { return startHP + stats.baseHP; }
    float HP() const override { return hpField; }
    // A new value is stored within [0, BaseHP] and shown (SetHP); the same value does nothing.
    void HP(float value) override;
    bool alive() const override { return aliveField_; }
    void alive(bool value) override { aliveField_ = value; }
    void GetHit(Actor* shooter, float value, const std::string& weaponID) override;
    void Die(IActor* killer, const std::string& weaponID) override;
    // The push of a hit (the control's code moves the actor by it).
    void AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) override;

    // ---- What the lower libraries read (IActor) ----
    const IWeapon* weapon() const override { return weaponInHand.Get(); }
    Engine::Vector3 motion() const override { return motionField; }
    bool aliveField() const override { return aliveField_; }
    std::vector<const IRoom*> rooms() const override;
    Engine::Transform* Transform() const override { return const_cast<Actor*>(this)->transform(); }

    bool IsMainPlayer() const { return controller == ACTOR_CONTROLLER::MAIN_PLAYER; }
    bool IsBot() const { return controller == ACTOR_CONTROLLER::AI; }

    // ---- Life cycle and game state ----
    void SetupCharacter();
    void SetAsPlaying();
    void Reset();
    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);
    void SetAlive(float hpRatio);
    void Revive();
    void InvincibleBonus();
    void SetUpCopsRevive();

    // ---- Health and combat ----
    // Shows HP on the life bar of an actor that is not the main player.
    void SetHP();
    void OnKill(Actor* victim, const std::string& weaponID);
    void KillRegen();
    void LevelUp(std::int32_t value);
    void ResetHelpTimer();
    // Whether a death with this killer credits it: a killer other than the victim itself.
    static bool CreditsKill(const Actor* victim, const Actor* killer);

    // ---- Possessions ----
    void AddAmeliorator(std::shared_ptr<const Ameliorator> ameliorator, Pickup* source);
    void RemoveAmeliorator(const std::shared_ptr<const Ameliorator>& ameliorator);
    void ComputeStats();
    void AddToken();
    void AddMoney(std::int32_t v);

    // ---- Control and weapon slots: the control's and the slots' own code fills these in ----
    // Slot 0 holds a melee weapon (one whose damaging object is an area effect), slots 1 and
    // 2 ranged ones; each slot holds the actor's own copy under weaponContainer, inactive
    // unless in hand. Taking a weapon in: a melee one into slot 0; a ranged one adds its
    // ammunition to the same weapon (up to twice its start), else fills a free slot, else
    // replaces the slot in hand (slot 1 with a melee weapon in hand) and is taken in hand.
    // A free-slot weapon is taken in hand only when the hand is empty or holds melee. The
    // template or pickup weapon given stays where it is; none is skipped.
    void AddWeapon(Weapon* addedWeap);
    // A fresh copy (full ammunition, bound, inactive) into the slot; a weapon already there
    // is dropped as its pickup and destroyed.
    void AssignNewWeaponToSlot(const Weapon* newWeap, int slot);
    // Takes the slot's weapon in hand; false when the slot is empty or already in hand.
    bool SwitchWeapon(int index);
    void RemoveWeapon(const Weapon* weapon);
    void RemoveWeapon(int weaponSlot);
    // A weapon in hand with no ammunition left is removed and the highest occupied slot taken
    // in hand (none when every slot is empty).
    void DropEmptyWeapon();
    // The pickup test: for melee, whether slot 0 is free (sameMeleeWeapon when it holds the
    // same weapon); for ranged, whether a ranged slot is free or holds the same weapon.
    bool HasSameWeaponOrEmptySlot(const Weapon* weap, bool& sameMeleeWeapon) const;
    static bool IsMelee(Weapon* weapon);
    // Ammunition of the weapon in hand: 0 without one, the largest int when unlimited.
    std::int32_t Ammo() const;
    // The actor's position raised along its own up axis by height.
    Engine::Vector3 AimingPoint() const;

    // ---- Control: movement, aiming, targeting, pushes and visibility ----
    Engine::GameObject* Target() const { return target.Get(); }
    // Stores the object unless it is the actor's own.
    void Target(Engine::GameObject* value);
    // noWeaponSpeed without a weapon or with a melee one, shootingSpeed while the weapon
    // fires, baseSpeed otherwise.
    float MoveSpeed() const;
    // The range of the weapon's damaging object; 15 without a weapon (or damaging object).
    float StoppingDistance() const;
    float ViewDistance() const { return viewDistance; }
    void ViewDistance(float value) { viewDistance = value; }
    // Whether the weapon in hand is a ranged one (any weapon that does not strike with an
    // area effect).
    bool HoldsRangedWeapon() const;
    // One frame of a bot: room visibility, pushes taking over from the agent, the agent's
    // velocity as motion, the empty-weapon rule.
    void BotStep();
    // One frame of the main player: aim, roll button, movement, shooting, roll.
    void InputStep();
    // Aim with the shoulder camera: "Fire" down with a ranged weapon turns the actor along
    // the camera's level forward axis. Returns whether "Fire" is down.
    bool HandleAimThirdPerson(std::string_view suffix = {});
    // Aim with the top-down camera: the aim stick ("Mouse X", "Mouse Y" in the camera's
    // frame, at most length 1) turns the actor; past shootThreshold it fires (the result).
    bool HandleAimTopDown(std::string_view suffix = {});
    // Whether "Roll" is down.
    bool HandleRoll(std::string_view suffix = {});
    // The sticks ("Horizontal", "Vertical"), remapped so that axisRemapToMax is already full
    // deflection, in the camera's frame at most length 1 (or the roll's motion), times the
    // speed (three times with "Run" down), plus gravity and pushes, moved by the controller;
    // the actor is kept at height 0 and turned toward lookDirection.
    void HandleMovements(std::string_view suffix = {});
    // Firing looks for a target; the weapon in hand fires while fire is down and it has
    // ammunition, else the empty-weapon rule applies.
    void HandleShoot(bool fire);
    // Once per actor object (nothing sets canRoll again): counts the roll, starts it and
    // triggers "Roll".
    void StartRolling();
    // Facing and the animator's "X", "Z", "SpeedMultiplier" and "HasWeapon".
    void HandleAnimations();
    // The line of sight: a ray from the aiming point along the forward axis, viewDistance + 1
    // long; LOSDistance reaches 0.75 into a hit box, stops 0.01 before anything else, and is
    // viewDistance when nothing is hit.
    void HandleLOS();
    // The auto-aim target with a ranged weapon: the actor (not a cop for a cop) within
    // LOSDistance that lies nearest the line of sight inside the aim cone; none otherwise.
    void FindTarget();
    // Whether t lies inside the aim cone (shootAssistRadiusNear at the actor widening to
    // shootAssistRadiusFar at viewDistance along the forward axis); distance is its distance
    // from the cone's axis.
    bool InsideLOSCone(const Engine::Transform& t, float& distance) const;
    // Places the actor and the camera presets there at once, looking along the new forward axis.
    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    // Shows or hides toHide and the weapon in hand's toHide; nothing when already so.
    void SwitchVisibility(bool show);
    // Whether a room of mine is also one of others.
    static bool RoomIntersect(const std::vector<Engine::Handle<Room>>& mine,
                              const std::vector<Engine::Handle<Room>>& others);

    // Positions of the drops: the actor's position raised by height.
    Engine::Vector3 DropPosition() const;
    // Spawns the weapon's pickup at the drop position (none for a weapon without one).
    void DropPickupOf(const Weapon* w) const;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const Engine::ControllerColliderHit& contact) override;
    void OnDestroy() override;
    // The level editor's display of a selected actor: the corners of its agent's path joined
    // by lines, red for a bot, cyan otherwise.
    void OnDrawGizmosSelected() override;

private:
    static Framework::HandlerList<Actor*, Actor*>& DiedList();
    Engine::Routine StartRoutine();
    Engine::Routine AddHPRoutine();
    Engine::Routine DestroyLater();
    // The character model's copy of the template, made under characterContainer.
    void PlaceCharacter(const Engine::GameObject* characterTemplate);
    void StopRegeneration();
    void DropAll();
    // The effect at the actor's position along its up axis, when the device's tier allows.
    void PlayFX(const std::string& name, bool anyTier) const;
    // What the scene sets up for a new actor, read on its first frame (the scene's fields are
    // set once the component exists): a bot's nickname on its life bar, and the weapons placed
    // under weaponContainer turned into default-weapon templates (the first template of
    // PickupsData.weaps of the same name, or an empty entry), the placed objects destroyed.
    void TakeSceneSettings();

    GameManager::OnGameStateChangedHandler _onGameState;
    bool _started = false;
};

}  // namespace Game::PhysicsWorld
