// The views of a full 16-actor bots match, one presented frame at a time: a runner tick (the
// simulation and the dispatch of its events to the views), the entity views' refresh, and
// one engine frame (every view's update and after-update, the effects, the muzzle and tint
// routines, the level's camera rig following an actor, and the in-match panel's own work:
// ten interactable buttons following their objects on screen, both life bars moving, the
// reticle following a target with its magazine fill), with the level's own views (rooms,
// doors, static props, hiding spots and obstacles) in place. BM_ViewsFrame runs the match with
// views, BM_MatchFrameWithoutViews the same match without them, so the difference is what the
// views cost. Each reports the mean and the 99th percentile of the microseconds per frame and
// the heap allocations per frame, counted after a warm-up of 10 s of match time. A frame that
// makes no scene object, component or asset (Runtime::ObjectsCreated) and no entity view is a
// quiet one; "quiet_frames" counts them, "allocs_in_quiet_frames" their allocations (the
// goal: none; a frame allocates only for what it makes) and "p99_quiet_us" their 99th
// percentile. The fight's events (hits, deaths, kills, rolls, packs) reach every actor
// view's handlers as the match raises them; "combat_events/frame" counts them.
//
// Both scenes hold what the game's start-up gives a match: the A/B test records it ships, a
// player profile, made by the save manager's and the game logics' start tasks as the game runs
// them (on a persistent folder of the run's own, removed at the end), and the views scene the named effects pool
// of the client data's effects list, as the level's presentation adds it
// (LevelPresentation::AddEffects), so the shots, hits, deaths and area effects play effects
// the game knows rather than logging unknown names. The profile is saved as the game saves it
// once started (local saving allowed, the timed save every 0.8 s), but between the measured
// frames: the save manager's own update is held off inside a frame and run after it, so each
// pass empties the profile's change queue as in the game, and its disk time and allocations,
// which the world benchmark measures, stay out of the views' figures. The frame after a pass
// still starts on caches the pass's disk wait left cold, as it does in the game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "core/SystemUpdater.h"
#include "core/util/TypeDetector.h"
#include "framework/app/SystemCore.h"
#include "framework/data/ABTestingDataManager.h"
#include "framework/data/GameDataBroker.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "game/common/ClientData.h"
#include "game/progression/ABTestRecords.h"
#include "game/progression/ProgressionModule.h"
#include "game/views/FXList.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"
#include "game/flow/GameManager.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/views/AOEManager.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/views/ActorView.h"
#include "game/views/CameraManager.h"
#include "game/views/CameraRigSetup.h"
#include "game/views/DestructibleView.h"
#include "game/views/DoorView.h"
#include "game/views/HideView.h"
#include "game/views/LevelPresentation.h"
#include "game/views/RoomView.h"
#include "game/views/EntityViewSetup.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewTemplates.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/sim_engine/EntityLink.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/EntityViews.h"
#include "testing/CountingAllocator.h"
#include "tests/game/views/ViewedMatch.h"

namespace {

constexpr int32_t WarmUpTicks = 600;
constexpr int64_t MeasuredFrames = 3000;

constexpr int InteractableCount = 10;

// Drives the panel as the local actor view does: the interactable objects within reach on
// every frame, the bars on a hit and the current weapon's magazine on a shot.
class PanelDriver final : public Engine::Behaviour {
public:
    std::vector<Match::EntityRef> refs;
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    int frame = 0;

protected:
    void Update() override {
        Game::GameplayUI& panel = Game::HUDManager::Instance()->gameplay;
        ++frame;
        // The objects drift across the screen, so buttons hide and show again.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (Engine::GameObject* o = objects[i].Get())
                o->transform()->SetPosition({static_cast<float>((frame + static_cast<int>(i) * 37) % 200) / 10 - 10, 0,
                                             static_cast<float>(i)});
        panel.ShowInteractableObjects(refs);
        // A hit every half second moves both bars (they follow on every frame); a shot every
        // sixth of a second empties the magazine display.
        if (frame % 30 == 0) {
            const float health = static_cast<float>(100 - frame / 30 % 100);
            panel.UpdateHP(panel.lifebar.Get(), health, 100);
            panel.UpdateHP(panel.shieldBar.Get(), health / 2, 50);
        }
        if (frame % 10 == 0) panel.SetWeaponAmmo(false, 30 - frame / 10 % 30, 30, 90, Match::AMMUNITION_TYPES::MEDIUM);
    }
};

void BuildPanel() {
    Game::HUDManager* hud = Game::HUDLayout::Build(nullptr);
    Game::GameplayUI& panel = hud->gameplay;
    Engine::GameObject* reticleTemplate = Engine::GameObject::Create("WeaponReticle");
    Game::MovingReticle::Make(reticleTemplate);
    panel.UpdateReticle(panel.reticle.Get(), reticleTemplate, false);
    auto* driver = Engine::GameObject::Create("PanelDriver")->AddComponent<PanelDriver>();
    for (int i = 0; i < InteractableCount; ++i) {
        const Match::EntityRef ref{1000 + i, 1, Match::EntityTypes::Pickup};
        Engine::GameObject* object = Engine::GameObject::Create("Interactable");
        auto* link = object->AddComponent<Lockstep::EntityLink>();
        Game::GameplayUI::allInteractibles[ref] = Engine::Handle<Lockstep::EntityLink>(link);
        driver->refs.push_back(ref);
        driver->objects.emplace_back(object);
    }
}

// The rig follows the first actor's view and the reticle its neighbour's.
void FollowActors(Game::CameraManager& rig) {
    std::vector<Game::ActorView*> views = Engine::FindObjectsOfType<Game::ActorView>();
    if (views.empty()) return;
    rig.target = Engine::Handle<Engine::GameObject>(views.front()->gameObject());
    if (Game::MovingReticle* reticle = Game::HUDManager::Instance()->gameplay.movingReticle.Get())
        reticle->SetTarget(views.back()->gameObject());
}

void DropStorages() {
    std::vector<std::string> storages;
    for (const auto& [name, storage] : Framework::Save::SaveManager::Instance().Storages()) storages.push_back(name);
    for (const std::string& name : storages) Framework::Save::SaveManager::Instance().RemoveStorage(name);
}

// The A/B test records the game ships, as its data loader reads them from the data folder
// (the match's analytics read one).
void LoadABTests() {
    using Framework::Data::ABTestingDataManager;
    Framework::Data::GameDataBroker* broker = Framework::Data::GameDataBroker::Instance();
    if (ABTestingDataManager::Instance() == nullptr)
        broker->RegisterManager(std::make_shared<ABTestingDataManager>(), "");
    broker->ResetData<Framework::Data::ABTestingData>();
    ABTestingDataManager::Instance()->UpdateData(Framework::Any::Shared(Game::ABTestRecords::Default()));
}

// The player profile of a first start: the saves, then the game logics, as the start-up runs
// them, on the run's folder.
void StartProfile(const std::string& folder) {
    Framework::Save::RegisterSaveModule();
    Game::RegisterProgressionModule();
    using Framework::Reflection::AssemblyDetector;
    using Framework::Reflection::TypeDetector;
    TypeDetector::SetCurrent(std::make_shared<TypeDetector>(std::make_shared<AssemblyDetector>()));
    DropStorages();
    Framework::GameLogicProvider::Reset();
    Engine::Application::SetPersistentDataPath(folder);
    Framework::Save::SaveManager::GetInitializeTask()->Start();
    Framework::GameLogicProvider::GetInitializeTask()->Start();
}

// The save manager's update, held off inside the measured frames and run once after each.
class SavesBetweenFrames {
public:
    SavesBetweenFrames() {
        // As at the end of the game's start-up: the framework is up and local saving allowed.
        Framework::SystemCore* core = Framework::SystemCore::Instance();
        (core != nullptr ? core : Framework::SystemCore::Instantiate())->isInitialized = true;
        Framework::Save::SaveManager& manager = Framework::Save::SaveManager::Instance();
        manager.SetCanSaveLocally(true);
        manager.SetAllowStorageAutoSaveDelegate([this] { return _running; });
    }
    ~SavesBetweenFrames() { Framework::Save::SaveManager::Instance().SetAllowStorageAutoSaveDelegate(nullptr); }
    SavesBetweenFrames(const SavesBetweenFrames&) = delete;
    SavesBetweenFrames& operator=(const SavesBetweenFrames&) = delete;

    void Run() {
        _running = true;
        Framework::Save::SaveManager::Instance().Update();
        _running = false;
    }

private:
    bool _running = false;
};

struct Scene {
    // The run's persistent folder.
    Base::TemporaryFolder folder{"cellblock-bench-views-"};
    std::unique_ptr<SavesBetweenFrames> saves;
    std::shared_ptr<Engine::ManualClock> clock;
    std::shared_ptr<const Lockstep::AssetDatabase> db;
    std::unique_ptr<ViewsTesting::ViewedMatch> match;
};

std::unique_ptr<Scene> MakeScene(bool views) {
    auto scene = std::make_unique<Scene>();
    Lockstep::EntityViews::Clear();
    Lockstep::EngineAssetDatabase::Dispose();
    Engine::Runtime::Reset();
    scene->clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(scene->clock);
    Framework::SystemUpdater::Initialize(nullptr);
    Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data");
    Game::RegisterViewsModule();
    Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
    LoadABTests();
    StartProfile(scene->folder.Path());
    scene->saves = std::make_unique<SavesBetweenFrames>();
    scene->db = Lockstep::EngineAssetDatabase::Simulation();
    if (views) {
        Game::ViewTemplates::RegisterWeapons(*scene->db);
        Game::EntityViewSetup::Register();
        Engine::GameObject::Create("Tints")->AddComponent<Game::TintModifier>(
            std::vector<Game::FlashData>{{"spawnProtection", 0.25f, 4, {1, 1, 1, 1}}, {"default", 0.25f, 2, {1, 0, 0, 1}}});
        Game::LevelPresentation::AddEffects(*Engine::GameObject::Create("FX"));
        Engine::GameObject::Create("AOE")->AddComponent<Game::AOEManager>();
        BuildPanel();
    }
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    Game::CameraManager* rig = views ? &Game::CameraRigSetup::Build(*level) : nullptr;
    // The level's own views, as the level scene places them: rooms, doors, static props,
    // hiding spots and obstacles.
    if (views)
        if (const Lockstep::Asset* map = scene->db->Find("Map"))
            if (const auto* data = scene->db->FindById<Match::ZudiduMapData>(map->Id()))
                Game::LevelPresentation::PlaceMapObjects(*level, *data, *scene->db);
    Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>()->gameState = Game::GAMESTATES::GAMEPLAY;
    scene->match = std::make_unique<ViewsTesting::ViewedMatch>(7, 16, 0, views, scene->db.get());
    for (int32_t tick = 0; tick < WarmUpTicks; ++tick) {
        if (rig != nullptr && tick == WarmUpTicks / 2) FollowActors(*rig);
        scene->clock->Advance(1.0 / 60);
        scene->match->Step();
        scene->saves->Run();
    }
    return scene;
}

void RunFrames(benchmark::State& state, bool views) {
    auto scene = MakeScene(views);
    std::vector<double> micros;
    micros.reserve(MeasuredFrames);
    std::vector<double> quietMicros;
    quietMicros.reserve(MeasuredFrames);
    const uint64_t before = Testing::CountingAllocator::Allocations();
    const int64_t createdBefore = Lockstep::EntityViews::Created();
    // Counted by a subscription of its own, made before the measure so that it adds nothing.
    int64_t combatEvents = 0;
    const std::int64_t damaged = Match::EventOnActorDamaged::OnRaised.Add([&](Match::EventOnActorDamaged&) { ++combatEvents; });
    const std::int64_t died = Match::EventOnActorDied::OnRaised.Add([&](Match::EventOnActorDied&) { ++combatEvents; });
    const std::int64_t fragged = Match::EventOnActorFragged::OnRaised.Add([&](Match::EventOnActorFragged&) { ++combatEvents; });
    const std::int64_t rolled = Match::EventOnActorRoll::OnRaised.Add([&](Match::EventOnActorRoll&) { ++combatEvents; });
    const std::int64_t healed = Match::EventOnActorAmeliorated::OnRaised.Add([&](Match::EventOnActorAmeliorated&) { ++combatEvents; });
    int64_t quietFrames = 0;
    uint64_t quietAllocations = 0;
    // The saves between the frames are no frame's.
    uint64_t saveAllocations = 0;
    for (auto _ : state) {
        const uint64_t allocationsAtStart = Testing::CountingAllocator::Allocations();
        const uint64_t objectsAtStart = Engine::Runtime::ObjectsCreated();
        const int64_t viewsAtStart = Lockstep::EntityViews::Created();
        const auto start = std::chrono::steady_clock::now();
        scene->clock->Advance(1.0 / 60);
        scene->match->Step();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (Engine::Runtime::ObjectsCreated() == objectsAtStart && Lockstep::EntityViews::Created() == viewsAtStart) {
            ++quietFrames;
            quietMicros.push_back(micros.back());
            quietAllocations += Testing::CountingAllocator::Allocations() - allocationsAtStart;
        }
        const uint64_t allocationsBeforeSave = Testing::CountingAllocator::Allocations();
        state.PauseTiming();
        scene->saves->Run();
        state.ResumeTiming();
        saveAllocations += Testing::CountingAllocator::Allocations() - allocationsBeforeSave;
    }
    const uint64_t allocations = Testing::CountingAllocator::Allocations() - before - saveAllocations;
    Match::EventOnActorDamaged::OnRaised.Remove(damaged);
    Match::EventOnActorDied::OnRaised.Remove(died);
    Match::EventOnActorFragged::OnRaised.Remove(fragged);
    Match::EventOnActorRoll::OnRaised.Remove(rolled);
    Match::EventOnActorAmeliorated::OnRaised.Remove(healed);
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double m : micros) sum += m;
    state.counters["mean_us"] = micros.empty() ? 0 : sum / static_cast<double>(micros.size());
    state.counters["p99_us"] = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    std::sort(quietMicros.begin(), quietMicros.end());
    state.counters["p99_quiet_us"] =
        quietMicros.empty() ? 0 : quietMicros[std::min(quietMicros.size() - 1, quietMicros.size() * 99 / 100)];
    state.counters["allocs_in_quiet_frames"] = static_cast<double>(quietAllocations);
    state.counters["views"] = Lockstep::EntityViews::Count();
    state.counters["level_views"] = static_cast<double>(Engine::FindObjectsOfType<Game::RoomView>().size() +
                                                        Engine::FindObjectsOfType<Game::DoorView>().size() +
                                                        Engine::FindObjectsOfType<Game::DestructibleView>().size() +
                                                        Engine::FindObjectsOfType<Game::HideView>().size());
    state.counters["combat_events/frame"] = static_cast<double>(combatEvents) / static_cast<double>(state.iterations());
    // New view objects (entities coming into the frame, mostly projectiles), which allocate.
    state.counters["new_views/frame"] = static_cast<double>(Lockstep::EntityViews::Created() - createdBefore) /
                                        static_cast<double>(state.iterations());
    scene->match.reset();
    Game::GameplayUI::allInteractibles.clear();
    Lockstep::EntityViews::Clear();
    Lockstep::EngineAssetDatabase::Dispose();
    Engine::Runtime::Reset();
    Framework::GameLogicProvider::Reset();
    DropStorages();
}

void BM_ViewsFrame(benchmark::State& state) { RunFrames(state, true); }
void BM_MatchFrameWithoutViews(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_ViewsFrame)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameWithoutViews)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
