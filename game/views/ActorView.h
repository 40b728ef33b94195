#pragma once
// ActorView: the presentation of one simulated actor (an inmate or a cop, a person's or a
// bot's): its character model and animator, its weapon views, the arrows and the target-lock
// panel over it, and its visibility to the local player. It sits on the scene object the
// entity views make for the actor, beside the entity link that names the actor. It writes
// nothing into the simulation: every use of the actor's record fetches it again from the
// default runner's current frame (records are never kept across frames), it hears 28
// simulation events (subscribed at creation in a fixed order, removed at destruction; each
// handler ignores events about other actors), and for the local player's actor it drives the
// heads-up display.
//
// The view starts in its first update (the engine stand-in has no start hook): model,
// weapons, arrows, the spawn protection flash, the room rule of visibility and the spawn
// announcement (onActorViewSpawned). Every frame in the GAMEPLAY game state it refreshes the
// player slot, the local view's interactive objects and match statistics, the target-lock
// panel of a remote view and the bush rule; outside GAMEPLAY it only fades an open
// target-lock panel. Visibility is the conjunction of the room, hiding-place and bush rules,
// unless the developer switch useVisibility is off (every actor shown).
//
// Every frame after all updates (GAMEPLAY only) the view drives the animator from the
// simulated movement and aim, turns the model and the weapon, keeps the revenge and chopper
// arrows over the actor, and plays the escape move (ActorViewAnimation.cpp). The handlers of
// hits, deaths, kills, healing and rolls (ActorViewCombat.cpp), of hiding places, bushes
// and rooms (ActorViewVisibility.cpp) and of pickups, money, the win and the cops' call for
// help (ActorViewEscape.cpp) live beside the weapon handlers. A trigger name the animator
// lacks is skipped with one error log.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/hud/DmgNumbers.h"
#include "game/flow/hud/Lifebar.h"
#include "game/views/WeaponView.h"
#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/state/Entities.h"
#include "sim/state/Events.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Match {
class Frame;
}

namespace Game {

class MovingReticle;

class WeaponView;

class ActorView final : public Engine::Behaviour {
public:
    using OnActorViewSpawnedHandler = std::function<void(ActorView&)>;
    static constexpr int SubscriptionCount = 28;
    static constexpr float ReticleFadeSeconds = 0.5f;
    static constexpr float MessageThrottleSeconds = 2.0f;

    // The editor's view: the character's parts and its motion read-only.
    static void Reflect(Framework::TypeBuilder<ActorView>& t);

    // ---- Identity ----
    Engine::Handle<Lockstep::EntityLink> entityViewRoot;
    bool isLocal = false;
    std::string nickname;
    int32_t entityRef = 0;
    int32_t PlayerRef() const { return _playerRef; }
    void SetPlayerRef(int32_t value) {
        if (value != _playerRef) _playerRef = value;
    }

    // ---- Template parts (found by name below the view: see ViewTemplates) ----
    Engine::Handle<Engine::GameObject> characterContainer;
    Engine::Handle<Engine::GameObject> characterGO;
    Engine::Handle<Engine::GameObject> weaponLookAt;
    Engine::Handle<Engine::GameObject> weaponContainer;
    Engine::Handle<Engine::GameObject> bountyContainer;
    Engine::Handle<Engine::GameObject> arrowRevengeContainer;
    Engine::Handle<Engine::GameObject> arrowChopper;
    std::vector<Engine::Handle<Engine::GameObject>> toHide;
    Engine::Handle<Engine::GameObject> reticlePanel;
    // The bar over a remote actor (nickname and life); its parent is hidden for the local one.
    Engine::Handle<Lifebar> lifebar;
    // Parent of the floating damage numbers and miss marks, and the number's template.
    Engine::Handle<Engine::GameObject> dmgPanel;
    Engine::Handle<Engine::GameObject> dmgTemplate;
    Engine::Handle<Engine::SkinnedMeshRenderer> characterMesh;
    Engine::Handle<Engine::Animator> animator;

    // ---- Settings ----
    float delayToKeepShootRotationActive = 1.2f;
    float rotationTimer = 0;
    Engine::Vector3 savedForward;
    // Escape move: the glide runs while at least distMinFromLadder from the point and below
    // maxJump; the jump starts within distToJumpToLadder. The jump distance is the larger, so
    // the glide always brings the view within it.
    float distMinFromLadder = 1.0f;
    float distToJumpToLadder = 1.5f;
    float maxJump = 2.0f;
    // Smoothed movement (normalised to the actor's speed) that feeds the animator, and its
    // smoothing rates per second.
    Engine::Vector3 motion;
    float motionMagnitudeLerp = 50;
    float motionDirectionLerp = 10;
    Engine::Vector3 lookDirection;
    float lookLerp = 10;
    bool isReloading = false;
    // Turning rate per second of both arrows.
    float arrowRevengeMoveSpeed = 10;
    std::string FXOnDeath = "DeathFX";
    std::string FXOnDeathNonViolent = "DeathFXNonViolent";
    std::string FXOnRevive = "ReviveFX";
    std::string FXOnInvincible = "InvincibleFX";
    std::string FXOnHeal = "FxHeal";
    std::string FXOnShield = "FxShield";
    std::string FXLevelUp = "LevelUpFX";
    std::string FXImpact = "BodyImpactWhite";
    std::string FXImpactShield = "BodyImpactArmor";
    std::string FXImpactCrit = "BodyImpactYellow";
    // Copied under the main camera when the local cop takes his revenge.
    Engine::Handle<Engine::GameObject> FXRevenge;

    // ---- State ----
    std::map<std::string, int, std::less<>> paramsHashes;
    Engine::Vector3 prevPos;
    bool visible = true;
    WeaponView* weaponView() const;
    std::map<std::string, Engine::Handle<WeaponView>, std::less<>> weaponViews;
    bool win = false;
    // The exit's ladder object and the point the escape move heads for (set by the win handler).
    Engine::Handle<Engine::GameObject> _escapeTarget;
    Engine::Vector3 _escapeTargetPos;
    bool roomLogicVisibility = true;
    bool hideLogicVisibility = true;
    bool bushLogicVisibility = true;
    bool isInABush = false;
    Engine::Handle<Engine::GameObject> FTUEArrowTarget;
    Engine::MaterialPropertyBlock hideModifier;
    // Written as "_HideColor" when the local actor enters a bush; white means no tint.
    Engine::Color hideColor{0.5f, 0.5f, 0.5f, 1};
    float lastMessageSent = 0;
    // The target-lock panel's fade: its alpha (0 hidden, 1 shown) and the lock and unlock
    // animations its reticle was asked for.
    float reticleAlpha() const { return _reticleAlpha; }
    int reticleLocks() const { return _reticleLocks; }
    int reticleUnlocks() const { return _reticleUnlocks; }
    bool started() const { return _started; }

    // ---- Statics ----
    static Framework::EventAccess<ActorView&> onActorViewSpawned() {
        return {SpawnedList(), Framework::EventAccess<ActorView&>::Adding::Combine};
    }
    // The local actor's record in the current frame (refreshed every frame by the local view;
    // valid for that frame), or null.
    static const Match::Actor* localPlayerActor();

    // ---- Operations ----
    // The actor's record in the current frame, or null (gone, or no runner).
    Match::Actor* Actor() const;
    void SetUpCharacter();
    void SpawnProtection();
    void WeaponInventoryModified(bool useAnim);
    void WeaponSwitched();
    void SwitchVisibility();
    void SetArrowRevenge();
    void SetArrowChopper();
    void ShowReticlePanel(ActorView& localActor);
    void HideReticlePanel();
    // Life or shield shown: the local view writes the display's bar given (UpdateHP), a
    // remote view its own floating lifebar.
    void SetHP(Lifebar* lifeBar, float hp, float baseHp);

    // ---- Weapon and ammunition handlers and queries ----
    void OnFire(const Match::EventOnWeaponFired& e);
    void OnWeaponStartReload(const Match::EventOnWeaponStartReload& e);
    void OnWeaponReloaded(const Match::EventOnWeaponReloaded& e);
    void OnWeaponInventoryModified(const Match::EventOnWeaponInventoryModified& e);
    void OnWeaponSwitched(const Match::EventOnWeaponSwitched& e);
    void OnAmmunitionLow(const Match::EventOnAmmunitionLow& e);
    void OnAmmunitionEmpty(const Match::EventOnAmmunitionEmpty& e);
    void OnShotDuringReload(const Match::EventOnShotDuringReload& e);
    void SetInventoryText(const Match::Actor& actor);
    void AddWeapon(const Match::Weapon* weapon);
    bool CanActorShoot() const;
    float GetWeaponRange() const;
    bool LocalActorGetActorTarget() const;
    bool LocalActorGetDynamicTarget(const Match::EntityRefDynamicDestructible& target) const;
    static Engine::Vector3 CalculateLook(float angle);
    bool IsContraintPush() const;
    // A floating "Miss" over the actor (the miss hit box saw a shot go past).
    void ShowMissEffect();

    // ---- Hit, death, kill, healing and roll handlers ----
    void OnRoll(const Match::EventOnActorRoll& e);
    void OnActorUsedAmeliorator(const Match::EventOnActorUsedAmeliorator& e);
    void OnActorCanceledAmeliorator(const Match::EventOnActorCanceledAmeliorator& e);
    void OnActorAmeliorated(const Match::EventOnActorAmeliorated& e);
    void OnActorDamaged(const Match::EventOnActorDamaged& e);
    void OnActorDied(const Match::EventOnActorDied& e);
    void OnActorFragged(const Match::EventOnActorFragged& e);
    void OnKillNumberChanged(const Match::EventOnKillNumberChanged& e);
    void OnCopKillNumberChanged(const Match::EventOnCopKillNumberChanged& e);
    void OnCopRevenge(const Match::EventOnCopRevenge& e);

    // ---- Visibility handlers ----
    void OnActorHidden(const Match::EventOnActorHidden& e);
    void OnActorUnhidden(const Match::EventOnActorUnhidden& e);
    void OnActorEnterInBush(const Match::EventOnActorEnterInBush& e);
    void OnActorExitABush(const Match::EventOnActorExitABush& e);
    void OnRoomEnter(const Match::EventOnRoomEnter& e);
    void OnRoomExit(const Match::EventOnRoomExit& e);
    // Both outside, or both inside with a room in common.
    static bool ActorsAreInSameRoom(const Match::Actor& first, const Match::Actor& second);
    // The character material's colour that tints an actor hidden in a bush; white is no tint.
    static constexpr std::string_view HideColorProperty = "_HideColor";

    // ---- Pickup, money, win and call-for-help handlers ----
    void OnPickupCollected(const Match::EventOnPickupCollected& e);
    void OnActorMoneyChanged(const Match::EventOnActorMoneyChanged& e);
    void OnActorWin(const Match::EventOnActorWin& e);
    void OnCopGetHelp(const Match::EventOnCopGetHelp& e);
    // The escape walk of the goldEscape mode: the exit's ladder becomes the target, turned
    // toward the view, and the point on the ground below it the place the walk heads for.
    void SetEscapePoint();
    // Waits the escape animation's time, then hides the winner's view.
    Engine::Routine IOnActorWin();
    // The camera manager onto the exit's helicopter camera (the end of the escape move).
    static void SwitchToChopperCamera();

    // ---- Animation, arrows and escape move (after all updates) ----
    void HandleAnimations();
    void MoveArrow(Engine::GameObject* arrow, const Engine::Vector3& targetPos);
    void MoveToEscapePoint();

    // Whether the event's actor is this view's (the whole entity reference).
    bool IsOwn(const Match::EntityRef& actor) const;
    // Sets the trigger the animator's parameters name; a name it lacks is logged once and
    // skipped.
    void SetTrigger(std::string_view name);

    // The subscriptions held (28 from creation to destruction).
    int Subscriptions() const { return _subscriptions.Count(); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static Framework::HandlerList<ActorView&>& SpawnedList();
    void Start() override;
    void BindParts();
    template <class E>
    void Subscribe(void (ActorView::*handler)(const E&));
    // The room rule at start: visible when a local player's actor shares one of its rooms;
    // a remote view that shares none starts hidden.
    void RoomVisibilityAtStart(const Match::Actor& actor);
    // Both actors are in the exterior area.
    static bool BothOutside(const Match::Actor& first, const Match::Actor& second);
    // The next actor of a local player that the room's player slots list from `slot` on, with
    // `slot` left just past it; null once the slots are done.
    static const Match::Actor* NextLocalPlayerIn(Match::Frame& frame, const Match::Room& room, int32_t& slot);
    // Whether the local player, himself hidden in a bush, stands near enough to see this
    // actor in its bush.
    static bool SeenFromLocalBush(Match::Frame& frame, const Match::Actor& actor);
    // Writes the bush tint into the character's property block and applies it.
    void SetHideColor(const Engine::Color& color);
    void SetRoomVisibility(bool value);
    // Shows the actor when both actors are in the exterior area (first may be absent), and
    // says whether it did.
    bool ShowWhenBothOutside(const Match::Actor* first, const Match::Actor& second);
    // Removes the entity link from the view's object, when it still carries one.
    void DestroyEntityLink();
    // The hiding-place rule: visible while the actor is in no hiding place.
    void RefreshHideVisibility(const Match::EntityRef& actor);
    Engine::Routine FadeReticle();
    // A damage number from the pool, under dmgPanel, started with the text and kind; nothing
    // when the pool gives none.
    void ShowDamageNumber(const std::string& text, DMG_TYPE type);
    // The after-update's animation work on the actor's record of this frame.
    void HandleAnimations(Match::Frame& frame, const Match::Actor& actor);
    // The arrows over the actor after the animation work.
    void UpdateArrows(Match::Frame& frame, const Match::Actor& actor);

    // An animator parameter the after-update sets, its hash taken from paramsHashes; one the
    // animator lacks is not present and is skipped.
    struct AnimatorParam {
        int hash = 0;
        bool present = false;
    };
    struct AnimatorParams {
        const Engine::Animator* owner = nullptr;
        AnimatorParam X, Z, SpeedMultiplier, OneHandedMelee, OneHandedGun, TwoHandedGun, HasWeapon, Jump;
    };
    // The parameters of the current animator, looked up again only when the animator changes.
    const AnimatorParams& AnimParams(const Engine::Animator& current);
    AnimatorParams _animParams;
    // The target-lock panel's reticle, or null.
    MovingReticle* PanelReticle() const;

    bool _started = false;
    int32_t _playerRef = 0;
    Engine::Handle<WeaponView> _weaponView;
    // AddWeapon's resource path, kept between calls.
    std::string _weaponResourcePath;
    Internal::EventSubscriptions _subscriptions;
    std::vector<int> _missingTriggers;
    float _reticleAlpha = 0;
    int _reticleLocks = 0;
    int _reticleUnlocks = 0;
    Engine::RoutineHandle _reticleFade;
    // Reused every frame for the interactive objects handed to the display.
    std::vector<Match::EntityRef> _interactibles;
};

}  // namespace Game
