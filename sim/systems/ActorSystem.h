#pragma once
// ActorSystem: the inmates and cops of a match. Its rules are split over the files of
// sim/systems/actors/ by concern:
//
//   ActorSpawning.cpp     bots filling the match at the start (OnInit), a human inmate when
//                         his player data arrives in a verified frame (OnPlayerDataSet),
//                         InitActor / ResetActor shared by every kind, and the release of a
//                         bot's blackboard memory when its entity goes (OnActorDestroy).
//   ActorUpdate.cpp       the per-tick update (Update): input of humans and bots, UI
//                         commands, heal and shield use, rolls, speed factors, pushes, the
//                         mover, turning, invincibility and the visibility distance.
//   ActorDamage.cpp       hits (OnHit), deaths and their drops (OnDied), kill credit and the
//                         cop's revenge, the inmate and cop counters, an escape (GameOver)
//                         and the revival of a dead human inmate as a cop (ResetAsCop).
//   ActorInteraction.cpp  interactions checked against the interactible list, hiding in a
//                         movable prop and leaving it, and telling bots a pickup is gone.
//   CopWaves.cpp          the cop waves (CheckCopsSpawn, InitCopsWave) and a human cop's
//                         periodic help (CheckCopHelp).
//   ActorAim.cpp          target selection for a human's aim (FindTarget, InsideLOSCone).
//
// Actor kinds: actorType INMATE or COP, controllerType PLAYER or AI. Whether an actor is
// driven by a bot brain is told by its state-machine agent: the empty agent means the
// player's input drives it (humans and revived cops never get an agent).
//
// The system has no state of its own; everything lives in the frame. Random draws come
// from the frame's generator only, in the order each rule gives.

#include <cstdint>
#include <string_view>

#include "platform/sim/FP.h"
#include "platform/sim/Transform2D.h"
#include "sim/state/SystemBase.h"

namespace Match {

class ActorData;
class WeaponData;

class ActorSystem : public SystemBase,
                   public ISignalOnPlayerDataSet,
                   public ISignalOnHit,
                   public ISignalOnDied,
                   public ISignalCollectPickup,
                   public ISignalOnActorDestroy,
                   public ISignalGameOver,
                   public ISignalDestroyDynamicDestructible,
                   public ISignalOnActorUnhidden {
public:
    // --- Asset identifiers ---
    static constexpr const char* InmateDataPath = "inmateData";
    static constexpr const char* InmateAIDataPath = "inmateAIData";
    static constexpr const char* CopDataPath = "copData";
    static constexpr const char* CopAIDataPath = "copAIData";
    static constexpr const char* SwatAIDataPath = "swatAIData";
    static constexpr const char* BotRootPath = "ZudiduAI";
    static constexpr const char* BotBlackboardPath = "ZudiduAIBlackboard";
    static constexpr const char* BotBlackboardInitializerPath = "ZudiduAIBlackboardInitializer";
    static constexpr const char* BotNavMeshConfigPath = "AINavMeshConfig";
    static constexpr const char* HPPickupPath = "HPPickup";
    static constexpr const char* ShieldPickupPath = "ShieldPickup";
    static constexpr const char* TokenPickupPath = "Token_BigPickup";
    static constexpr const char* CopMeleeWeaponPath = "Tonfa";
    static constexpr const char* CopRangeWeaponPath = "Revolver";
    // A weapon's pickup is the asset named after the weapon with this suffix.
    static constexpr const char* WeaponPickupSuffix = "Pickup";
    // Characters a bot may be drawn with: 0 to 8.
    static constexpr int32_t BotCharacterCount = 9;
    // Cops a wave brings at most.
    static constexpr int32_t CopsPerWave = 5;
    // Points a human cop earns for killing the inmate who had killed him.
    static constexpr int32_t RevengePoints = 5;

    // --- System hooks and signal handlers ---
    // The bots that fill the match up to gameConfig.maxPlayers (none under the switch
    // bypassSpawnInmates); the difference is added to inmateNumber even when it is negative.
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    // A verified frame's data of a player makes that player's inmate (once per player).
    void OnPlayerDataSet(Frame& f, Lockstep::PlayerRef player) override;
    void OnHit(Frame& f, HitEffectParams hitEffect) override;
    void OnDied(Frame& f, HitEffectParams hitEffect) override;
    // Bots heading for the collected pickup hear "PickupCollected".
    void CollectPickup(Frame& f, EntityRef pickup) override;
    void OnActorDestroy(Frame& f, Match::Actor* entity) override;
    // An inmate's escape (a win) takes him off the counters; the last one ends the match.
    void GameOver(Frame& f, EntityRef actor, bool isWin) override;
    // A destroyed hiding object lets its occupant out.
    void DestroyDynamicDestructible(Frame& f, EntityRef destructible) override;
    // Breaks the actor's hiding object (the actor leaves it when it is destroyed).
    void OnActorUnhidden(Frame& f, EntityRef actor) override;

    // --- Spawning ---
    // One-time set-up of a new actor (mover, kinematic body on "Hitboxes", visibility), then
    // ResetActor.
    static void InitActor(Frame& f, Match::Actor* actor, const Lockstep::Transform2D& spawn);
    // Back to the spawn state: body on, view template, no room, the spawn transform, full
    // life (the shield is kept), able to roll and to use packs, invincible for the timer
    // asset's invincibleReviveDuration, weapon slots 1 and 2 emptied.
    static void ResetActor(Frame& f, Match::Actor* actor, const Lockstep::Transform2D& spawn);
    // The entry of randomizedInmateSpawnPoints for an inmate of that pool index: the index
    // itself while it is inside the 32-entry table; beyond it (the low slots taken by cops
    // before a human joined) the index modulo the map's inmate points.
    static int32_t InmateSpawnIndex(const Frame& f, int32_t poolIndex);
    // The first min(length, 32) UTF-16 code units of the UTF-8 text into the actor's
    // nickname buffer; the rest of the buffer is left as it is.
    static void SetNickname(Match::Actor* actor, std::string_view text);

    // --- Update (steps other rules call) ---
    // The dead-actor step: a dead human inmate's countdown to his revival as a cop.
    void UpdateDeadActor(Frame& f, Match::Actor* actor);

    // --- Damage, death, kills ---
    static void CheckForRevenge(Frame& f, Match::Actor* killer, Match::Actor* victim);
    static void UpdatePlayerKillNumber(Frame& f, Match::Actor* killer, int32_t points);
    static void UpdateActorNumber(Frame& f, Match::Actor* actor);
    // A dead human inmate comes back as a cop at a cop spawn point with the cop data's life,
    // the Tonfa and the Revolver, no packs and the cop's light ammunition.
    static void ResetAsCop(Frame& f, Match::Actor* actor);

    // --- Interaction and hiding ---
    // True when the reference is not empty and is one of the actor's interactible objects.
    static bool InteractObjectIsValid(const Match::Actor& actor, EntityRef object);
    // Carries out the object of the actor's input when it is on his list.
    void Interact(Frame& f, Match::Actor* actor);
    // The hiding objects and the weapon pickups and loot boxes within reach in the actor's
    // rooms, at most 10, in pool order.
    static void UpdateInteractibleObjects(Frame& f, Match::Actor* actor);
    void HideInObject(Frame& f, Match::Actor* actor, Match::DynamicDestructible* object);

    // --- Cop waves and cop help ---
    static void CheckCopsSpawn(Frame& f);
    static void InitCopsWave(Frame& f, int32_t copsToSpawn);
    // `position` is the update's actor walk standing on the cop: the search goes on from
    // there on this copy.
    static void CheckCopHelp(Frame& f, Match::Actor* cop, ActorIterator position);

    // --- Aim ---
    // Sets the seeker's actorTarget or dynamicTarget (or neither) for his current weapon.
    static void FindTarget(Frame& f, Match::Actor* seeker);
    // Whether the target (an actor, else the prop) lies inside the seeker's aim cone; out
    // is its distance from the line of fire.
    static bool InsideLOSCone(Frame& f, const Match::Actor& seeker, const Match::Actor* target,
                              const Match::DynamicDestructible* destructible, FP& out);

private:
    void UpdateAliveActor(Frame& f, Match::Actor* actor, const ActorIterator& position);
    void ReadPlayerInput(Frame& f, Match::Actor* actor, const ActorData& data);
    void ApplyUiCommand(Frame& f, Match::Actor* actor, UI_INPUTS command);
};

}  // namespace Match
