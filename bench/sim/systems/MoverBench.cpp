// The character mover and the room rules on the default map: a full match's 64 actors,
// each moved once per tick, and the rooms' membership update of the same actors.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/Simulator.h"
#include "sim/state/Frame.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/MatchAssetClasses.h"

namespace {

using Lockstep::FP;
using Lockstep::FPVector2;

// The default data, a frame set up on it and 64 inmates on the spawn points (twice round
// the 32 points, the second round half a unit aside).
struct DefaultMatch {
    DefaultMatch() {
        Match::RegisterMatchAssetClasses(db);
        db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
        context->Assets = &db;
        Match::RuntimeConfig config;
        config.Map.Guid = db.Find("Map")->Guid();
        systems = Match::SystemSetup::CreateSystems(config, nullptr);
        simulator = std::make_unique<Lockstep::Simulator>(systems);
        frame = std::make_unique<Match::Frame>(context, systems, Lockstep::SessionConfig{},
                                               std::make_shared<const Match::RuntimeConfig>(config), nullptr, FP::One / 60, 60);
        simulator->Init(*frame);
        const auto* inmate = db.Find<Match::ActorData>("inmateData");
        kcc = inmate->kcc.Instance(db);
        for (int32_t i = 0; i < 64; ++i) {
            Match::Actor* actor = frame->CreateActor();
            actor->Fields.actorData(inmate);
            actor->Transform2D = *frame->Global()->randomizedInmateSpawnPoints(i % 32);
            actor->Transform2D.Position.X += FP::Half * (i / 32);
            actor->DynamicBody = Lockstep::DynamicBody::CreateKinematic(inmate->shapeConfig);
            actor->DynamicBody.SetLayer("Hitboxes", frame->GetPhysicsLayers());
            kcc->Init(actor->KCC);
            actors.push_back(actor);
        }
        frame->SetNumber(1);
        simulator->Simulate(*frame);
    }

    Lockstep::AssetDatabase db;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    Match::Frame::SystemList systems;
    std::unique_ptr<Lockstep::Simulator> simulator;
    std::unique_ptr<Match::Frame> frame;
    const Match::KCCData* kcc = nullptr;
    std::vector<Match::Actor*> actors;
};

// One tick's moves of 64 actors walking in circles (each turns a little every tick).
void BM_MoverSixtyFourActors(benchmark::State& state) {
    DefaultMatch match;
    int64_t tick = 0;
    for (auto _ : state) {
        const FP angle = FP::FromInt(tick % 360) * FP::Deg2Rad;
        const FPVector2 desired = FPVector2::Rotate(FPVector2{FP::Zero, FP::FromInt(4)}, angle);
        for (Match::Actor* actor : match.actors) {
            benchmark::DoNotOptimize(match.kcc->Move(*match.frame, actor->EntityRef(), desired));
        }
        ++tick;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(match.actors.size()));
}
BENCHMARK(BM_MoverSixtyFourActors);

// The rooms' update: every listed actor tested against its room's triggers.
void BM_RoomMembershipUpdate(benchmark::State& state) {
    DefaultMatch match;
    auto& rooms = static_cast<Match::RoomSystem&>(*match.systems[4]);
    for (auto _ : state) {
        rooms.Update(*match.frame);
    }
}
BENCHMARK(BM_RoomMembershipUpdate);

}  // namespace
