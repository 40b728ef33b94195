#pragma once
// A match frame for the bot node tests: a small map of two rooms side by side, the Cell
// (interior, x 0..20) and the Yard (exterior, x 20..40, the exit's room), both y 0..20.
// The mesh "Map" covers x 0.5..29.5 only, so the east of the Yard is off the mesh; a short
// wall stands in the Cell at x = 10, y 13.95..15.05. The bots' blackboard and graph are the
// default data's (data/bots.json). Actors are made by hand with a kinematic body on
// "Hitboxes"; bots get their state machine started on "ZudiduAI" and their blackboard
// memory. Room membership is written directly on both sides (PutInRoom).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/AIContext.h"
#include "platform/sim/HFSMManager.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/PhysicsLayers.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match::Testing {

using namespace Lockstep::Literals;

inline constexpr const char* BotTestMapJson = R"([
  { "$class": "LayerData", "$path": "LayerData" },
  { "$class": "TimersData", "$path": "Timers", "perAIEmergencyMode": [ { "time": 0, "value": 0.5 } ] },
  { "$class": "ActorData", "$path": "inmateAIData", "baseHP": 100, "baseShield": 50,
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
  { "$class": "ActorData", "$path": "copAIData", "baseHP": 80,
    "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
  { "$class": "WeaponData", "$path": "Tonfa", "weaponType": 0, "aiRange": 1.2, "aiAngle": 30, "magazineSize": 0 },
  { "$class": "WeaponData", "$path": "Revolver", "weaponType": 1, "aiRange": 8, "aiAngle": 8 },
  { "$class": "PickupDataWeapon", "$path": "TonfaPickup", "weapon": "Tonfa" },
  { "$class": "PickupDataWeapon", "$path": "RevolverPickup", "weapon": "Revolver" },
  { "$class": "PickupDataAmeliorator", "$path": "HPPickup", "amelioratorsType": 0, "HPAdd": 40 },
  { "$class": "PickupDataAmeliorator", "$path": "ShieldPickup", "amelioratorsType": 1, "HPAdd": 20 },
  { "$class": "PickupDataMoney", "$path": "Coin_SmallPickup" },
  { "$class": "PickupDataLootBox", "$path": "LootBoxPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.7 } },
  { "$class": "ExitData", "$path": "TestExitData", "roomId": 1, "shapeConfig": { "ShapeType": 1, "CircleRadius": 3 } },
  { "$class": "NavMesh", "$path": "MapNavMesh", "Name": "Map",
    "Areas": [ { "Points": [[0.5, 0.5], [29.5, 0.5], [29.5, 19.5], [0.5, 19.5]] } ] },
  { "$class": "ZudiduMapData", "$path": "Map", "navMeshes": ["MapNavMesh"],
    "staticColliders": [
      { "Shape": { "ShapeType": 2, "BoxExtents": [0.1, 0.55] }, "Transform": { "Position": [10, 14.5] },
        "Layer": "Walls", "Id": 1000 } ],
    "roomsData": [
      { "roomName": "Cell",
        "triggers": [ { "position": { "Position": [10, 10] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [10, 10] } } ] },
      { "roomName": "Yard", "editorData": { "isExterior": true },
        "triggers": [ { "position": { "Position": [30, 10] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [10, 10] } } ] } ] }
])";

enum BotTestRoom { CellRoom = 0, YardRoom = 1 };

class BotFixture : public ::testing::Test, protected MatchFrameFixture {
protected:
    void SetUp() override {
        Load(BotTestMapJson);
        std::ifstream file(std::string(CELLBLOCK_SOURCE_DIR) + "/data/bots.json");
        std::stringstream text;
        text << file.rdbuf();
        const Lockstep::AssetLoadResult loaded = db.LoadText(text.str(), "bots.json");
        ASSERT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front());
        StartMatch(RuntimeConfig{});
    }

    void StartMatch(RuntimeConfig config) {
        config.Seed = 11;
        rooms = std::make_shared<RoomSystem>();
        Start(config, {rooms});
        rooms->OnInit(*frame);
    }

    Room* RoomOf(int32_t dataIndex) {
        RoomIterator it = frame->GetAllRooms(false);
        while (it.Next()) {
            if (it.Current->Fields.roomDataIndex == dataIndex) {
                return it.Current;
            }
        }
        return nullptr;
    }

    // An alive actor with a body; a bot (controller AI) also gets its state machine and its
    // blackboard memory.
    Actor* AddActor(FPVector2 position, CONTROLLER_TYPE controller = CONTROLLER_TYPE::AI,
                    ACTOR_TYPE type = ACTOR_TYPE::INMATE) {
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = position;
        actor->Fields.actorType = type;
        actor->Fields.controllerType = controller;
        actor->Fields.actorData(db.Find<ActorData>(type == ACTOR_TYPE::COP ? "copAIData" : "inmateAIData"));
        actor->Fields.alive = true;
        actor->Fields.canUseAmeliorator = true;
        actor->Fields.visibilityDistance = 10_FP;
        actor->Stats.HP = 100_FP;
        actor->DynamicBody = Lockstep::DynamicBody::CreateKinematic(actor->Fields.actorData(*frame)->shapeConfig);
        actor->DynamicBody.SetLayer("Hitboxes", frame->GetPhysicsLayers());
        if (controller == CONTROLLER_TYPE::AI) {
            const Lockstep::EntityId id = actor->EntityRef().ToEntityId();
            Lockstep::HFSMManager::Init(*frame, &actor->Fields.HFSMAgent.Data, id, *db.Find<Lockstep::HFSMRoot>("ZudiduAI"),
                                        context_);
            frame->Blackboards().Allocate(id, actor->AIBlackboardComponent, *db.Find<Lockstep::AIBlackboard>("ZudiduAIBlackboard"));
            frame->Blackboards().Initialize(id, *db.Find<Lockstep::AIBlackboardInitializer>("ZudiduAIBlackboardInitializer"));
        }
        frame->InvalidatePhysics();
        return actor;
    }

    // The actor listed in the room and the room in the actor's first free slot.
    void PutInRoom(Actor* actor, int32_t dataIndex) {
        Room* room = RoomOf(dataIndex);
        for (EntityRef& slot : actor->Fields._rooms) {
            if (slot == EntityRef::None) {
                slot = room->EntityRef();
                break;
            }
        }
        for (EntityRef& slot : room->Fields._players) {
            if (slot == EntityRef::None) {
                slot = actor->EntityRef();
                break;
            }
        }
    }

    // A weapon of that data in the actor's slot, made current.
    Weapon* GiveWeapon(Actor* actor, const char* data, int32_t slot, int32_t ammo) {
        Weapon* weapon = frame->CreateWeapon();
        weapon->Fields.weaponData(db.Find<WeaponData>(data));
        weapon->Fields.ammoInMagazine = ammo;
        weapon->Fields.actor = EntityRefActor(actor->EntityRef());
        *actor->Fields.weapons(slot) = EntityRefWeapon(weapon->EntityRef());
        actor->Fields.currentWeaponIndex = slot;
        return weapon;
    }

    // A lying pickup of that data, listed in the room.
    Pickup* AddPickup(const char* data, FPVector2 position, int32_t dataIndex) {
        Pickup* pickup = frame->CreatePickup();
        pickup->Fields.pickupData(db.Find<PickupData>(data));
        pickup->Transform2D.Position = position;
        Room* room = RoomOf(dataIndex);
        for (EntityRef& slot : room->Fields._pickups) {
            if (slot == EntityRef::None) {
                slot = pickup->EntityRef();
                break;
            }
        }
        pickup->Fields.room = room->EntityRef();
        return pickup;
    }

    // The active exit, in the Yard.
    Exit* AddActiveExit() {
        Exit* exit = frame->CreateExit();
        exit->Transform2D.Position = {30_FP, 10_FP};
        exit->Fields.exitData(db.Find<ExitData>("TestExitData"));
        frame->Global()->exitActive = EntityRefExit(exit->EntityRef());
        return exit;
    }

    // Blackboard access.
    EntityRef Key(const Actor* bot, std::string_view key) { return BotBehaviour::GetEntityRef(*frame, *bot, key); }
    FP KeyFP(const Actor* bot, std::string_view key) { return BotBehaviour::GetFP(*frame, *bot, key); }
    FPVector2 KeyVector(const Actor* bot, std::string_view key) { return BotBehaviour::GetFPVector2(*frame, *bot, key); }
    void SetKey(const Actor* bot, std::string_view key, EntityRef value) { BotBehaviour::Set(*frame, *bot, key, value); }
    void SetKey(const Actor* bot, std::string_view key, FP value) { BotBehaviour::Set(*frame, *bot, key, value); }
    void SetKey(const Actor* bot, std::string_view key, FPVector2 value) { BotBehaviour::Set(*frame, *bot, key, value); }

    // Node calls as the toolkit makes them.
    bool Decide(const Lockstep::HFSMDecision& decision, const Actor* bot) {
        return decision.Decide(*frame, nullptr, bot->EntityRef().ToEntityId(), context_);
    }
    void Run(const Lockstep::AIAction& action, const Actor* bot) { action.Update(*frame, bot->EntityRef().ToEntityId(), context_); }

    // The name of the bot's current state ("ZudiduAI/Explore"), empty for none.
    std::string StateOf(const Actor* bot) {
        const Lockstep::HFSMState* state = Lockstep::HFSMManager::CurrentState(*frame, bot->Fields.HFSMAgent.Data);
        return state == nullptr ? std::string() : state->Path();
    }

    std::shared_ptr<RoomSystem> rooms;
    Lockstep::AIContext context_;
};

}  // namespace Match::Testing
