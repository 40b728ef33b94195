/*
 * SetUp loads the JSON below into the inherited database, Start builds a frame from it, and tests
 * then put actors in with Join or AddBot. Tick feeds the stored inputs to the frame and runs the
 * actor system alone between the frame's prepare and cleanup steps. Whatever that system signals
 * to others ends up in the recorder's vectors, which tests read afterwards together with the
 * frame's events and fields. Start must come before the helpers that use frame, recorder or
 * systems, because it creates all three. Inputs and recorded calls carry over from tick to tick,
 * while events should be read before the next one.
 */
#pragma once
// A match frame for the actor rules (over the match frame fixture's database and frame): ActorSystem first in the list, then a recorder that
// stands in for the other systems (it configures weapons into their slots, and records the
// weapon switches, prop damage, drops, money, game overs and collected pickups it is told
// of). The data: the five actor kinds, a few weapons with their pickups, packs, ammunition,
// a token, test effectors, a tiny bot graph with the bots' board, and a map with three
// inmate points, ten cop points, two rooms, three movable props and one wall.
//
// The spawn tables are filled as the level would (inmate entry i at (3 i, -30), cop entry i
// at (3 i, -60)), the clock's assets are stored and timerLeft starts at the match length.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/AIAssetClasses.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim/EventBase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/HFSMManager.h"
#include "platform/sim/HFSMState.h"
#include "platform/sim/Log.h"
#include "sim/state/Frame.h"
#include "sim/state/SystemBase.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match::Testing {

using namespace Lockstep::Literals;

// Assets refer to each other by path ("defaultMeleeWeapon": "Tonfa", "kcc": "ActorKCC"), and the
// helpers below look up "Map", "Timers", "inmateAIData" and others by the same strings, so a
// renamed path has to change in both places. Tests also lean on single values: interactDistance
// 1.5 is the reach they probe with 1.5 and 1.51, and baseHP 20 on prop 0 is the damage they expect
// when it is broken. Both ends of each powerInterval are equal, so blending between them gives one
// number, 25 for the Bullet. The heal and shield durations lie just under 0.05, three ticks at 60
// per second.
inline constexpr const char* ActorTestData = R"([
  { "$class": "TimersData", "$path": "Timers", "invincibleReviveDuration": 3, "reviveCopPanelTimer": 5,
    "copsWavesInterval": 10, "timerBetweenCopsHelp": 15 },
  { "$class": "LayerData", "$path": "LayerData", "obstaclesMask": ["Walls", "Obstacles"],
    "obstaclesAndPropsMask": ["Walls", "Obstacles", "Props"] },
  { "$class": "GameplayData", "$path": "GameplayData", "pushReleaseContraintPercent": 0.5 },
  { "$class": "KCCData", "$path": "ActorKCC" },
  { "$class": "NavMeshAgentConfig", "$path": "AINavMeshConfig" },

  { "$class": "ActorData", "$path": "inmateData", "prefabName": "Inmate", "movementSpeed": 5, "rotationSpeed": 2,
    "rollSpeed": 10, "rollDuration": 0.5, "rollCooldown": 1, "rollSpeedCurve": [ { "time": 0, "value": 1 }, { "time": 1, "value": 1 } ],
    "baseHP": 100, "baseShield": 50, "healDuration": 0.04998779296875, "shieldDuration": 0.04998779296875,
    "interactDistance": 1.5, "defaultMeleeWeapon": "Tonfa", "distanceOfView": 12, "distanceOfViewInBush": 3,
    "distanceOfViewInHiddingPlace": 4, "distanceOfViewInMovingHiddingPlace": 2.5,
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "mass": 2, "drag": 3, "kcc": "ActorKCC" },
  { "$class": "ActorData", "$path": "inmateAIData", "prefabName": "Inmate", "movementSpeed": 4, "baseHP": 100, "baseShield": 50,
    "defaultMeleeWeapon": "Tonfa", "distanceOfView": 10, "goldKilledCurve": [ { "time": 0, "value": 5 }, { "time": 1, "value": 15 } ],
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "kcc": "ActorKCC" },
  { "$class": "ActorData", "$path": "copData", "prefabName": "Cop", "movementSpeed": 5, "baseHP": 80,
    "defaultMeleeWeapon": "Tonfa", "defaultRangeWeapon": "Revolver", "baseCopLightMunition": 60, "interactDistance": 1.5,
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "kcc": "ActorKCC" },
  { "$class": "ActorData", "$path": "copAIData", "prefabName": "Cop", "baseHP": 80, "defaultMeleeWeapon": "Tonfa",
    "defaultRangeWeapon": "Revolver", "baseCopLightMunition": 60, "goldKilledCurve": [ { "time": 0, "value": 3 } ],
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "kcc": "ActorKCC" },
  { "$class": "ActorData", "$path": "swatAIData", "prefabName": "Swat", "baseHP": 150, "defaultMeleeWeapon": "Tonfa",
    "defaultRangeWeapon": "SMG", "baseCopLightMunition": 100,
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 }, "kcc": "ActorKCC" },

  { "$class": "WeaponData", "$path": "Tonfa", "weaponType": 0, "critRate": -1,
    "shootAssistRadiusNear": 0.5, "shootAssistRadiusFar": 2, "maxViewDistance": 10 },
  { "$class": "WeaponData", "$path": "Revolver", "weaponType": 1, "critRate": -1,
    "shootAssistRadiusNear": 0.5, "shootAssistRadiusFar": 2, "maxViewDistance": 10 },
  { "$class": "WeaponData", "$path": "SMG", "weaponType": 2, "critRate": -1 },
  { "$class": "WeaponData", "$path": "Bat5", "weaponType": 0, "critRate": 5, "critPower": 2 },
  { "$class": "WeaponData", "$path": "Bat0", "weaponType": 0, "critRate": 0, "critPower": 2 },

  { "$class": "PickupDataWeapon", "$path": "TonfaPickup", "weapon": "Tonfa" },
  { "$class": "PickupDataWeapon", "$path": "RevolverPickup", "weapon": "Revolver" },
  { "$class": "PickupDataWeapon", "$path": "SMGPickup", "weapon": "SMG" },
  { "$class": "PickupDataAmeliorator", "$path": "HPPickup", "amelioratorsType": 0, "HPAdd": 30 },
  { "$class": "PickupDataAmeliorator", "$path": "ShieldPickup", "amelioratorsType": 1, "HPAdd": 30 },
  { "$class": "PickupDataAmmunition", "$path": "AmmoLightPickup", "ammunitionType": 0 },
  { "$class": "PickupDataAmmunition", "$path": "AmmoMediumPickup", "ammunitionType": 1 },
  { "$class": "PickupDataAmmunition", "$path": "AmmoHeavyPickup", "ammunitionType": 2 },
  { "$class": "PickupDataAmmunition", "$path": "AmmoSpecialPickup", "ammunitionType": 3 },
  { "$class": "PickupDataToken", "$path": "Token_BigPickup" },
  { "$class": "PickupDataLootBox", "$path": "LootBoxPickup" },

  { "$class": "ProjectileData", "$path": "Bullet", "damages": true,
    "damageEffect": { "rangeInterval": [0, 1], "powerInterval": [25, 25] } },
  { "$class": "ProjectileData", "$path": "Shove", "push": true,
    "pushEffect": { "rangeInterval": [0, 1], "powerInterval": [6, 6], "blockEntityMovement": true } },
  { "$class": "ProjectileData", "$path": "PushingBullet", "damages": true, "push": true,
    "damageEffect": { "rangeInterval": [0, 1], "powerInterval": [25, 25] },
    "pushEffect": { "rangeInterval": [0, 1], "powerInterval": [6, 6] } },
  { "$class": "ProjectileData", "$path": "Lethal", "damages": true,
    "damageEffect": { "rangeInterval": [0, 1], "powerInterval": [1000, 1000] } },
  { "$class": "AOEData", "$path": "Blast", "damages": true,
    "damageEffect": { "rangeInterval": [0, 1], "powerInterval": [25, 25] } },

  { "$class": "HFSMRoot", "$path": "ZudiduAI", "States": ["Waiting", "Alive"], "InitialState": "Waiting",
    "EventNames": ["StartGame", "IsHit", "AmelioratorUsed", "PickupCollected"] },
  { "$class": "HFSMState", "$path": "Waiting", "Transitions": [ { "Event": "StartGame", "State": "Alive" } ] },
  { "$class": "HFSMState", "$path": "Alive", "Children": ["Idle", "Hurt", "Healed", "Collected"],
    "Transitions": [ { "Event": "IsHit", "State": "Hurt" }, { "Event": "AmelioratorUsed", "State": "Healed" },
                     { "Event": "PickupCollected", "State": "Collected" } ] },
  { "$class": "HFSMState", "$path": "Idle" },
  { "$class": "HFSMState", "$path": "Hurt" },
  { "$class": "HFSMState", "$path": "Healed" },
  { "$class": "HFSMState", "$path": "Collected" },
  { "$class": "AIBlackboard", "$path": "ZudiduAIBlackboard", "Entries": [
    { "Key": "ActorTarget", "Type": "EntityRef" }, { "Key": "PickupTarget", "Type": "EntityRef" },
    { "Key": "RoomTarget", "Type": "EntityRef" }, { "Key": "WanderPosition", "Type": "FPVector2" },
    { "Key": "NavMeshTimeCounter", "Type": "FP" } ] },
  { "$class": "AIBlackboardInitializer", "$path": "ZudiduAIBlackboardInitializer", "Board": "ZudiduAIBlackboard",
    "FPValues": [ { "Key": "NavMeshTimeCounter", "Value": 99 } ] },

  { "$class": "ZudiduMapData", "$path": "Map",
    "inmatesSpawnPointsData": { "positions": [ { "Position": [0, -30] }, { "Position": [3, -30] }, { "Position": [6, -30] } ] },
    "copsSpawnPointsData": { "positions": [ { "Position": [0, -60] }, { "Position": [3, -60] }, { "Position": [6, -60] },
      { "Position": [9, -60] }, { "Position": [12, -60] }, { "Position": [15, -60] }, { "Position": [18, -60] },
      { "Position": [21, -60] }, { "Position": [24, -60] }, { "Position": [27, -60] } ] },
    "roomsData": [ { "roomName": "Yard" }, { "roomName": "Hall" } ],
    "dynamicDestructiblesData": [
      { "type": 1, "index": 0, "canStash": true, "baseHP": 20 },
      { "type": 1, "index": 1, "damagingData": "Blast" },
      { "type": 1, "index": 2 } ],
    "maxDynamicDestructibles": 3,
    "staticColliders": [
      { "Shape": { "ShapeType": 2, "BoxExtents": [3, 0.5] }, "Transform": { "Position": [100, 3] }, "Layer": "Walls", "Id": 1000 } ] },
  { "$class": "ZudiduMapData", "$path": "MapWithoutCops",
    "inmatesSpawnPointsData": { "positions": [ { "Position": [0, -30] } ] } }
])";

// What the recorder was told, in order.
struct PickupDrop {
    // Path of the pickup's asset, or an empty string when the signal came without data.
    std::string pickup;
    FPVector2 position;
    FP rotation;
    FPVector2 direction;
    FP force;
    EntityRef persistent;
};
// One DamageDestructible call with its arguments as received: the damage is the amount asked for
// and is not cut down to the life the prop had left.
struct PropDamage {
    int32_t index = 0;
    EntityRef destructible;
    FP damage;
    EntityRef actor;
    bool dynamic = false;
};

// Works entirely inside its signal handlers, so Update has nothing to do. The vectors grow in call
// order and are not cleared between ticks: after one collected weapon and a later tick without a
// pickup, Collected still holds one entry. A new Start replaces the recorder and so begins with
// empty lists.
class ActorTestRecorder : public SystemBase,
                          public ISignalConfigureWeapon,
                          public ISignalSwitchWeapon,
                          public ISignalDamageDestructible,
                          public ISignalCreatePickup,
                          public ISignalSpawnMoney,
                          public ISignalGameOver,
                          public ISignalGlobalGameOver,
                          public ISignalCollectPickup {
public:
    void Update(Frame&) override {}

    // A melee weapon goes to slot 0, any other to the first free slot from 1.
    void ConfigureWeapon(Frame& f, Actor* actor, Weapon* weapon, const WeaponData* data) override {
        // The link is made in both directions: the weapon gets its data and its owner here, and
        // the owner's slot gets the weapon below.
        weapon->Fields.weaponData(data);
        weapon->Fields.actor = EntityRefActor(actor->EntityRef());
        int32_t slot = 0;
        // Missing data is treated like a melee weapon and lands in slot 0, replacing whatever
        // reference was there.
        if (data != nullptr && data->weaponType != WEAPON_TYPE::MELEE) {
            slot = 1;
            // A slot counts as free when its reference finds no weapon in the frame. The search
            // stops at slot 2 without testing it: with slots 1 and 2 both taken, a third ranged
            // weapon replaces the reference in slot 2.
            while (slot < 2 && f.GetWeapon(*actor->Fields.weapons(slot)) != nullptr) {
                ++slot;
            }
        }
        *actor->Fields.weapons(slot) = EntityRefWeapon(weapon->EntityRef());
        // Null data still adds an entry, an empty path, so the size equals the number of calls.
        Configured.push_back(data != nullptr ? data->Path() : "");
    }
    // Only notes the request. The actor's currentWeaponIndex stays as it was, so a test that needs
    // another weapon in hand uses Arm.
    void SwitchWeapon(Frame&, Actor* actor, int32_t index) override { Switches.emplace_back(actor->EntityRef(), index); }
    // With BreakProps, damage of at least the prop's life destroys it as the prop rules would.
    void DamageDestructible(Frame& f, int32_t index, EntityRef destructible, FP damage, EntityRef actor, bool dynamic) override {
        // Recorded before the break, so damage raised while the destroy signal is running comes
        // later in the list. The order of entries is therefore the order in which the calls began.
        Damage.push_back({index, destructible, damage, actor, dynamic});
        if (BreakProps) {
            DynamicDestructible* prop = f.GetDynamicDestructible(EntityRefDynamicDestructible(destructible));
            if (prop != nullptr && prop->Fields.alive) {
                // Cleared before the signal goes out: should a handler damage the same prop again,
                // the check above finds it dead and no second destroy signal follows.
                prop->Fields.alive = false;
                // The actor system answers this signal by emptying the prop and letting its
                // occupant out, which is how a recorded hit turns into an unhidden actor in the
                // tests.
                f.Signals().DestroyDynamicDestructible(destructible);
            }
        }
    }
    void CreatePickup(Frame&, const PickupData* data, FPVector2 position, FP rotation, FPVector2 direction, FP force,
                      EntityRef persistent) override {
        // Nothing is created in the frame, so a dropped item exists just as this record and cannot
        // be picked up later in the test.
        Drops.push_back({data != nullptr ? data->Path() : "", position, rotation, direction, force, persistent});
    }
    // Keeps the amount and lets the position go.
    void SpawnMoney(Frame&, FPVector2, FP amount) override { Money.push_back(amount); }
    void GameOver(Frame&, EntityRef actor, bool isWin) override { GameOvers.emplace_back(actor, isWin); }
    void GlobalGameOver(Frame&, bool isWin) override { GlobalGameOvers.push_back(isWin); }
    // The reference is kept, not the pickup: once the tick is over it may no longer find anything
    // in the frame, but it can still be compared.
    void CollectPickup(Frame&, EntityRef pickup) override { Collected.push_back(pickup); }

    // Off by default, so a test sees the damage request while the prop stays whole. Tests about
    // what follows a break switch it on after Start, since Start makes a new recorder.
    bool BreakProps = false;
    std::vector<std::string> Configured;
    std::vector<std::pair<EntityRef, int32_t>> Switches;
    std::vector<PropDamage> Damage;
    std::vector<PickupDrop> Drops;
    std::vector<FP> Money;
    std::vector<std::pair<EntityRef, bool>> GameOvers;
    std::vector<bool> GlobalGameOvers;
    std::vector<EntityRef> Collected;
};

// The frame fixture is a protected base, so derived test classes can use its frame and db
// directly. A derived SetUp has to call this one before Start, because Start looks up assets that
// are loaded here.
class ActorFixture : public ::testing::Test, protected MatchFrameFixture {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so it must not outlive the test. Messages
        // below or beside the Error level are dropped.
        Lockstep::Log::SetSink([this](Lockstep::LogLevel level, std::string_view message) {
            if (level == Lockstep::LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        // The AI classes are registered before loading because the JSON names them in "$class",
        // for instance HFSMRoot and AIBlackboard.
        Lockstep::RegisterAIAssetClasses(db);
        Load(ActorTestData);
    }
    // The sink is global to the process. Leaving it in place would let a later log call write into
    // the errors of a destroyed fixture.
    void TearDown() override { Lockstep::Log::SetSink(nullptr); }

    // A frame of four player slots on the test map.
    Frame& Start(RuntimeConfig config = {}) {
        // Replaces any map the caller put in the config and keeps the other fields. The result of
        // Find is used unchecked, so the loaded data must contain "Map".
        config.Map.Guid = db.Find("Map")->Guid();
        // Zero stands for "no seed given". The fixed number makes runs repeatable, and a caller
        // cannot ask for seed zero itself.
        if (config.Seed == 0) {
            config.Seed = 4242;
        }
        recorder = std::make_shared<ActorTestRecorder>();
        // The order matters: Actors() takes the element at index 0 and casts it to ActorSystem.
        systems = {std::make_shared<ActorSystem>(), recorder};
        Lockstep::SessionConfig session;
        // Valid players for Join and for the inputs map are thus 0 to 3.
        session.PlayerCount = 4;
        frame = std::make_unique<Frame>(context, systems, session, std::make_shared<const RuntimeConfig>(config), nullptr,
                                        FP::One / 60, 60);
        frame->SetVerified(true);
        _globals_& g = *frame->Global();
        // The three data references are put into the globals by hand before any actor is made or
        // any tick is run.
        g.layerData(db.Find<LayerData>("LayerData"));
        g.timersData(db.Find<TimersData>("Timers"));
        g.gameplayData(db.Find<GameplayData>("GameplayData"));
        // Fills the whole table, whatever its size. For the indices the map also has, the
        // positions agree: entry 2 is (6, -30) in both.
        for (int32_t i = 0; i < _globals_::randomizedInmateSpawnPointsSize; ++i) {
            g.randomizedInmateSpawnPoints(i)->Position = {FP::FromInt(3 * i), FP::FromInt(-30)};
        }
        for (int32_t i = 0; i < _globals_::randomizedCopSpawnPointsSize; ++i) {
            g.randomizedCopSpawnPoints(i)->Position = {FP::FromInt(3 * i), FP::FromInt(-60)};
        }
        // Computed from the finished frame, so it follows the config and the data references
        // above.
        g.timerLeft = GameSystem::GameDuration(*frame);
        g.timerCops = FP::FromInt(1000);
        return *frame;
    }

    // The cast is unchecked and relies on the order of the list built in Start.
    ActorSystem& Actors() { return static_cast<ActorSystem&>(*systems[0]); }

    // The player's data arrives (in a verified frame unless said otherwise); the actor made
    // for him, or null.
    Actor* Join(int32_t player, std::string nickname = "Player", int32_t character = 2, bool verified = true) {
        RuntimePlayer data;
        data.nickname = std::move(nickname);
        data.characterIndex = character;
        std::vector<uint8_t> payload = RuntimePlayer::ToByteArray(data);
        // The player's number is appended as four bytes, lowest first: player 1 adds 1, 0, 0, 0.
        // Just the low byte is filled, which is enough for the four slots.
        payload.insert(payload.end(), {static_cast<uint8_t>(player), 0, 0, 0});
        // The flag must be set before UpdatePlayerData, which is where the data is acted on.
        frame->SetVerified(verified);
        frame->SetPlayerPayload(player, std::move(payload));
        frame->UpdatePlayerData();
        // Back to verified even after an unverified join, so the ticks that follow run as Start
        // set them up.
        frame->SetVerified(true);
        return frame->FindActor(Lockstep::PlayerRef::FromPlayer(player));
    }

    // A bot made as the match start and the waves make them (an inmate bot by default),
    // standing at the position, with the Tonfa.
    Actor* AddBot(FPVector2 position = {}, const char* data = "inmateAIData", ACTOR_TYPE type = ACTOR_TYPE::INMATE) {
        Actor* actor = frame->CreateActor();
        // Data, type and controller are stored first because InitActor receives just the actor and
        // a transform, and has to find the actor's kind in its fields.
        actor->Fields.actorData(db.Find<ActorData>(data));
        actor->Fields.actorType = type;
        actor->Fields.controllerType = CONTROLLER_TYPE::AI;
        ActorSystem::InitActor(*frame, actor, {position, FP::Zero});
        // The brain is set up before it is started. Started bots rest in "Idle", the first child
        // of "Alive", having left "Waiting".
        ActorCommon::InitBotBrain(*frame, actor);
        ActorCommon::StartBotBrain(*frame, actor);
        ActorCommon::GiveWeapon(*frame, actor, db.Find<WeaponData>("Tonfa"));
        return actor;
    }

    // One tick: the stored inputs of the players, then the actor update (with the tick's
    // start and end as the runner frames them). The events of the tick stay readable.
    void Tick() {
        // Reset opens the tick, and events of the tick before are no longer there afterwards. A
        // test reads them between two ticks.
        frame->Reset();
        frame->SetNumber(frame->Number() + 1);
        // The map is applied anew each tick, so a button left set in it stays held until the test
        // clears it.
        for (const auto& [player, input] : inputs) {
            frame->SetPlayerInput(player, input);
        }
        frame->PreSimulatePrepare();
        // Update is called on the actor system directly instead of walking the list. The recorder
        // misses nothing by this, since its own Update is empty.
        Actors().Update(*frame);
        frame->PostSimulateCleanup();
    }
    // After this, only the events of the last of the n ticks can be read, while the recorder has
    // the calls of all of them.
    void Ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            Tick();
        }
    }

    // A record of a hit of the effector on the target.
    HitEffectParams Hit(const char* effector, const Actor* target, const Actor* shooter) {
        HitEffectParams hit;
        hit.target = target->EntityRef();
        hit.shooter = shooter != nullptr ? shooter->EntityRef() : EntityRef::None;
        hit.hitEffect(db.Find<HitEffector>(effector));
        hit.pushDirection = {FP::One, FP::Zero};
        return hit;
    }

    // Puts a weapon of that data in the actor's slot and makes it the current one.
    Weapon* Arm(Actor* actor, const char* weapon, int32_t slot = 0) {
        Weapon* w = frame->CreateWeapon();
        w->Fields.weaponData(db.Find<WeaponData>(weapon));
        *actor->Fields.weapons(slot) = EntityRefWeapon(w->EntityRef());
        actor->Fields.currentWeaponIndex = slot;
        return w;
    }

    // The identifier of the bot's current state, "none" without a machine.
    std::string BotState(const Actor* actor) const {
        const Lockstep::HFSMState* state = Lockstep::HFSMManager::CurrentState(*frame, actor->Fields.HFSMAgent.Data);
        return state != nullptr ? state->Path() : "none";
    }

    // Shared with the systems list, so the test and the frame use the same object. Null until
    // Start has run.
    std::shared_ptr<ActorTestRecorder> recorder;
    // Keyed by player number. A player without an entry gets no input set by Tick.
    std::map<int32_t, Input> inputs;
    // Error messages logged since SetUp, in order. They are gathered without failing the test, so
    // a test that cares has to look at them.
    std::vector<std::string> errors;
};

}  // namespace Match::Testing
