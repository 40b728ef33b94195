// The level's tick on the default map with full pools: 512 pickups (weapons, packs,
// ammunition and coins lying around the actors, some in reach, most not) and 64 alive
// inmates, with the doors, bushes and the timed mode's exit. Every iteration starts from the
// same frame, so collected pickups do not thin the pool out.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/Simulator.h"
#include "sim/state/Frame.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/PickupData.h"

namespace {

using Lockstep::FP;
using Lockstep::FPVector2;

struct FullLevel {
    FullLevel() {
        Match::RegisterMatchAssetClasses(db);
        db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
        context->Assets = &db;
        Match::RuntimeConfig config;
        config.Seed = 5;
        config.Map.Guid = db.Find("Map")->Guid();
        config.cheats.bypassSpawnInmates = true;
        systems = Match::SystemSetup::CreateSystems(config, nullptr);
        level = std::dynamic_pointer_cast<Match::LevelSystem>(systems[5]);
        simulator = std::make_unique<Lockstep::Simulator>(systems);
        frame = std::make_unique<Match::Frame>(context, systems, Lockstep::SessionConfig{},
                                               std::make_shared<const Match::RuntimeConfig>(config), nullptr, FP::One / 60, 60);
        simulator->Init(*frame);

        const auto* inmate = db.Find<Match::ActorData>("inmateData");
        const Match::KCCData* kcc = inmate->kcc.Instance(db);
        for (int32_t i = 0; i < 64; ++i) {
            Match::Actor* actor = frame->CreateActor();
            actor->Fields.actorData(inmate);
            actor->Fields.alive = true;
            actor->Transform2D = *frame->Global()->randomizedInmateSpawnPoints(i % 32);
            actor->Transform2D.Position.X += FP::Half * (i / 32);
            kcc->Init(actor->KCC);
        }
        // Pickups in rings round the spawn points, from 0.5 to 8 units away.
        const char* kinds[] = {"HPPickup", "RevolverPickup", "AmmoLightPickup", "Coin_SmallPickup", "ShieldPickup", "SMGPickup"};
        for (int32_t j = 0;; ++j) {
            const FPVector2 centre = frame->Global()->randomizedInmateSpawnPoints(j % 32)->Position;
            const FPVector2 offset = Match::Utils::Rotate(FPVector2::Right, FP::FromInt((j * 37) % 360)) * (FP::Half * (1 + j % 16));
            const auto* data = db.Find<Match::PickupData>(kinds[j % 6]);
            if (Match::LevelSystem::SpawnPickup(*frame, data, centre + offset, FP::Zero, FPVector2::Zero, FP::Zero) == nullptr) {
                break;
            }
        }
        snapshot.CopyFrom(*frame);
    }

    Lockstep::AssetDatabase db;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    Match::Frame::SystemList systems;
    std::shared_ptr<Match::LevelSystem> level;
    std::unique_ptr<Lockstep::Simulator> simulator;
    std::unique_ptr<Match::Frame> frame;
    Match::Frame snapshot;
};

// One LevelSystem.Update with 512 pickups and 64 actors.
void BM_LevelUpdateFullPools(benchmark::State& state) {
    FullLevel match;
    for (auto _ : state) {
        state.PauseTiming();
        match.frame->CopyFrom(match.snapshot);
        match.frame->Reset();
        state.ResumeTiming();
        match.level->Update(*match.frame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelUpdateFullPools)->Unit(benchmark::kMicrosecond);

}  // namespace
