// The cost of a frame of the engine-physics world: the default level as cellblock-world
// plays it, with 20 actors (the main player, 14 bot inmates and 5 cops chasing him), 50
// projectiles in flight at every frame's start and 5 blasts a second, for 60 seconds of
// frames at 60 a second with the fixed step at 50 a second. The actors are made sturdy (a
// million hit points) so that all 20 stay in play for the whole minute, and the timed cop
// waves are stopped so that they stay 20.
//
// Each frame is timed from before its shots (the projectiles that top the flight up to 50,
// fired by the actors in turn, and the blast due, at an actor in turn) to the end of the
// runtime's frame, and its heap allocations are counted with the counting allocator this
// program links. Reported: the mean and 99th-percentile frame time in microseconds, the
// allocations per frame after the first five seconds (the shots' copies and the blasts'
// delayed routines included) and those of the frames that made no object. Five seconds see
// the user data's first six writes, of its file and of each of its five backup slots, and so
// the one look of each for what an interrupted write of an earlier run left beside it.
//
// The runtime's frame includes the timed saves of the local storages (the user data every
// 0.8 s), whose writes wait for the disk. Also reported: how many frames ran a save pass, the
// median of those frames and the 99th percentile of the frames that ran none, so that the
// frame's own work is told apart from the disk's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/world/MadeObjects.h"
#include "apps/world/WorldSession.h"
#include "framework/save/SaveManager.h"
#include "game/flow/GameManager.h"
#include "game/physics_world/AOE.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/CopSpawnPoints.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Projectile.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Object.h"
#include "testing/CountingAllocator.h"

namespace {

using Clock = std::chrono::steady_clock;
using Testing::CountingAllocator;
using namespace Game::PhysicsWorld;

constexpr int FramesPerSecond = 60;
constexpr int Seconds = 60;
constexpr int BotInmates = 14;
constexpr int Cops = 5;
constexpr int Actors = 1 + BotInmates + Cops;
constexpr int ProjectilesInFlight = 50;
constexpr int FramesPerBlast = FramesPerSecond / 5;
constexpr int WarmUpFrames = 5 * FramesPerSecond;
constexpr float Sturdy = 1'000'000;

// The level as the benchmark wants it: no more timed waves, the bots beyond the first 14
// gone, 5 cops at the cop points, and every actor sturdy.
bool ShapeTheLevel(WorldApp::WorldSession& session, std::vector<Actor*>& actors, std::string& error) {
    auto* level = LevelManager::Instance();
    auto* manager = ActorsManager::Instance();
    auto* copPoints = Engine::FindObjectOfType<CopSpawnPoints>();
    if (level == nullptr || manager == nullptr || copPoints == nullptr) {
        error = "the level has no level manager, actors manager or cop points";
        return false;
    }
    level->StopCoroutine(level->spawnCopRoutine);
    level->spawnCopRoutine = {};
    int bots = 0;
    for (const Engine::Handle<Actor>& a : manager->actors)
        if (Actor* actor = a.Get(); actor != nullptr && actor->IsBot() && ++bots > BotInmates)
            Engine::Object::Destroy(actor->gameObject());
    for (int i = 0; i < Cops; ++i)
        if (Engine::Transform* point = copPoints->GetLeastPopulatedSpawnPoint())
            Engine::Object::Instantiate(session.Templates().cop, nullptr, point->position(), point->rotation());
    for (int i = 0; i < 2; ++i) session.Frame();
    for (const Engine::Handle<Actor>& a : manager->actors)
        if (Actor* actor = a.Get(); actor != nullptr && actor->alive()) {
            actor->startHP = actor->hpField = Sturdy;
            actors.push_back(actor);
        }
    if (static_cast<int>(actors.size()) != Actors) {
        error = "the level holds " + std::to_string(actors.size()) + " actors, not " + std::to_string(Actors);
        return false;
    }
    return true;
}

int ProjectilesFlying() {
    const Game::GameManager* game = Game::GameManager::Instance();
    const Engine::GameObject* pool = game != nullptr ? game->projectilePool.Get() : nullptr;
    if (pool == nullptr) return 0;
    int flying = 0;
    const Engine::Transform* t = const_cast<Engine::GameObject*>(pool)->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const Engine::GameObject* child = t->GetChild(i)->gameObject();
        const auto* projectile = child->GetComponent<Projectile>();
        if (projectile != nullptr && projectile->alive && !child->IsDestroyScheduled()) ++flying;
    }
    return flying;
}

// The save passes the local storages ran so far.
std::int64_t LocalSaves() {
    std::int64_t saves = 0;
    for (const auto& storage : Framework::Save::SaveManager::Instance().GetLocalStorageStatistics())
        saves += storage.nSavesSinceGameStarted;
    return saves;
}

double Percentile(std::vector<double> values, double share) {
    const auto at = static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[static_cast<std::size_t>(at)];
}

void BM_WorldFrame(benchmark::State& state) {
    // The runtime's log goes to the error stream, as cellblock-world's does.
    Engine::ConsoleOutput::SetLogToStandardError(true);
    for (auto _ : state) {
        WorldApp::WorldSession session;
        WorldApp::WorldSession::Settings settings;
        settings.data = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data";
        std::string error;
        std::vector<Actor*> actors;
        if (!session.Open(settings, error) || !ShapeTheLevel(session, actors, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const WorldApp::WorldTemplates& templates = session.Templates();
        auto* bullet = dynamic_cast<Engine::GameObject*>(templates.pistol->damagingObjectContainer.Get());
        auto* bulletTemplate = bullet != nullptr ? bullet->GetComponent<Projectile>() : nullptr;
        if (bulletTemplate == nullptr) {
            state.SkipWithError("the pistol fires no projectile");
            return;
        }
        std::vector<double> micros, unsavedMicros, savedMicros;
        micros.reserve(Seconds * FramesPerSecond);
        unsavedMicros.reserve(Seconds * FramesPerSecond);
        savedMicros.reserve(Seconds * FramesPerSecond);
        std::int64_t saves = LocalSaves();
        int saveFrames = 0;
        std::uint64_t warmAllocations = 0, quietAllocations = 0;
        int warmFrames = 0, quietFrames = 0, shooter = 0, blasts = 0;
        WorldApp::MadeObjects objects;
        for (int frame = 0; frame < Seconds * FramesPerSecond; ++frame) {
            objects.Read();
            const std::uint64_t before = CountingAllocator::Allocations();
            const Clock::time_point start = Clock::now();
            for (int n = ProjectilesFlying(); n < ProjectilesInFlight; ++n) {
                DamagingObjectFireParams shot;
                shot.shooter = actors[static_cast<std::size_t>(shooter++ % Actors)];
                shot.weapon = templates.pistol;
                bulletTemplate->Fire(shot);
            }
            if (frame % FramesPerBlast == 0) {
                DamagingObjectFireParams blast;
                blast.shooter = actors.front();
                blast.startPosition = actors[static_cast<std::size_t>(1 + blasts++ % (Actors - 1))]->transform()->position();
                blast.damageMultiplier = 0;
                blast.routineHost = LevelManager::Instance();
                templates.barrelBlast->Fire(blast);
            }
            session.Frame();
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            const std::uint64_t made = CountingAllocator::Allocations() - before;
            // Asked after the frame's count and time: the statistics' own list is not the frame's.
            if (const std::int64_t savesNow = LocalSaves(); savesNow != saves) {
                saves = savesNow;
                ++saveFrames;
                savedMicros.push_back(micros.back());
            } else {
                unsavedMicros.push_back(micros.back());
            }
            if (frame < WarmUpFrames) continue;
            warmAllocations += made;
            ++warmFrames;
            if (objects.Read() == 0) {
                quietAllocations += made;
                ++quietFrames;
            }
        }
        double sum = 0;
        for (const double m : micros) sum += m;
        int standing = 0;
        for (const Actor* a : actors) standing += a->alive() ? 1 : 0;
        state.counters["us_per_frame_mean"] = sum / static_cast<double>(micros.size());
        state.counters["us_per_frame_p99"] = Percentile(micros, 0.99);
        state.counters["us_per_frame_p99_unsaved"] = unsavedMicros.empty() ? 0.0 : Percentile(unsavedMicros, 0.99);
        state.counters["save_frames"] = saveFrames;
        state.counters["us_per_save_frame_p50"] = savedMicros.empty() ? 0.0 : Percentile(savedMicros, 0.5);
        state.counters["allocs_per_frame"] = static_cast<double>(warmAllocations) / warmFrames;
        state.counters["allocs_per_quiet_frame"] =
            quietFrames > 0 ? static_cast<double>(quietAllocations) / quietFrames : 0.0;
        state.counters["quiet_frames"] = quietFrames;
        state.counters["actors_standing"] = standing;
        state.counters["frames"] = static_cast<double>(micros.size());
    }
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
