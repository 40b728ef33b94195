// The save manager in play and at start: SaveManager::Update over the storages of a start
// when nothing is dirty (what every frame costs between changes), and the "Saves" start-up
// over six save files of the sizes a played profile has (the configuration, a user record, a
// currency table, an advertising state, samples and a large profile), once as the real task
// and repeatedly as its storage work (make, initialise, load, enable the six storages).
// The task loads every storage the manager holds: run these alone
// (--benchmark_filter='Saves|SaveManager') so that the other benchmarks' storages stay out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "core/SystemUpdater.h"
#include "core/util/TypeDetector.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/SystemCore.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/SaveConfiguration.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"

using namespace Framework;
using namespace Framework::Save;

namespace {

// A save class holding `entries` texts and as many named counts.
template <int Id>
class Record : public SaveObject {
public:
    std::vector<std::string> Names() { return GetProperty<std::vector<std::string>>("Names"); }
    void SetNames(const std::vector<std::string>& v) { SetProperty("Names", v); }
    std::map<std::string, int> Counts() { return GetProperty<std::map<std::string, int>>("Counts"); }
    void SetCounts(const std::map<std::string, int>& v) { SetProperty("Counts", v); }
    void Fill(int entries) {
        std::vector<std::string> names;
        std::map<std::string, int> counts;
        for (int i = 0; i < entries; ++i) {
            names.push_back("entry-" + std::to_string(i * 7919));
            counts["count" + std::to_string(i)] = i * 31;
        }
        SetNames(names);
        SetCounts(counts);
    }
    static void Reflect(TypeBuilder<Record>& t);
};

struct Declared {
    const char* name;
    SaveFrequency unit;
    float frequency;
    int entries;  // about 35 bytes of content each
};
constexpr Declared kFiles[] = {{"QRUser", SaveFrequency::Frame, 0.01f, 40},
                               {"Currency", SaveFrequency::Frame, 0, 30},
                               {"AdvertisementManager", SaveFrequency::Seconds, 1, 15},
                               {"SampleManager", SaveFrequency::Seconds, 1, 120},
                               {"UserData", SaveFrequency::Seconds, 0.8f, 1500}};

template <int Id>
void Record<Id>::Reflect(TypeBuilder<Record<Id>>& t) {
    const Declared& d = kFiles[Id];
    t.Name("SaveManagerBench", d.name).template Base<SaveObject>().template Constructor<>();
    t.Property("Names", &Record::Names, &Record::SetNames).Property("Counts", &Record::Counts, &Record::SetCounts);
    t.TypeAttribute(DeclareStorage<Record<Id>>(d.name, std::string(d.name) + ".dat", d.unit, d.frequency));
}

template <int Id>
void WriteFile() {
    FileStorage<Record<Id>> storage(kFiles[Id].name, std::string(kFiles[Id].name) + ".dat", true);
    storage.Initialize();
    storage.LoadSync();
    auto record = std::make_shared<Record<Id>>();
    record->Fill(kFiles[Id].entries);
    storage.PushData(Any(record));
    storage.Enable();
    storage.SetAsDirty();
    storage.Save(false);
}

const Base::TemporaryFolder& Folder() {
    static const Base::TemporaryFolder folder("cellblock-savebench-");
    return folder;
}

// The six files in a fresh persistent folder (removed at exit), the framework initialised,
// the update loop.
void Prepare() {
    static const bool prepared = [] {
        RegisterSaveModule();
        Module& m = TypeRegistry::Instance().AddModule("SaveManagerBench");
        AddType<Record<0>>(m);
        AddType<Record<1>>(m);
        AddType<Record<2>>(m);
        AddType<Record<3>>(m);
        AddType<Record<4>>(m);
        Reflection::TypeDetector::SetCurrent(
            std::make_shared<Reflection::TypeDetector>(std::make_shared<Reflection::AssemblyDetector>()));
        const std::string& pattern = Folder().Path();
        if (pattern.empty()) std::abort();
        Engine::Application::SetPersistentDataPath(pattern);
        std::filesystem::create_directories(pattern + "/game_save");
        SystemCore::Instantiate()->isInitialized = true;
        SystemUpdater::Initialize(nullptr);
        WriteFile<0>();
        WriteFile<1>();
        WriteFile<2>();
        WriteFile<3>();
        WriteFile<4>();
        FileStorage<SaveConfiguration> config(SaveManager::ConfigStorageName, SaveManager::ConfigFile, true);
        config.Initialize();
        config.LoadSync();
        auto record = std::make_shared<SaveConfiguration>();
        record->id = "6f1c2a0e-8d4b-4c7a-9e55-0b3f2d1a7c90";
        config.PushData(Any(record));
        config.Enable();
        config.SetAsDirty();
        config.Save(false);
        return true;
    }();
    (void)prepared;
}

// Runs the real start-up task once per process.
bool Started() {
    static const bool started = [] {
        Prepare();
        SaveManager::GetInitializeTask()->Start();
        SaveManager::Instance().SetCanSaveLocally(true);
        return true;
    }();
    return started;
}

std::int64_t ContentBytes() {
    std::int64_t bytes = 0;
    for (const auto& [name, storage] : SaveManager::Instance().Storages())
        if (auto content = storage->GetSave()) bytes += static_cast<std::int64_t>(content->size());
    return bytes;
}

void BM_SavesStartupTask(benchmark::State& state) {
    Prepare();
    for (auto _ : state) benchmark::DoNotOptimize(Started());
    state.counters["storages"] = static_cast<double>(SaveManager::Instance().Storages().size());
    state.counters["contentBytes"] = static_cast<double>(ContentBytes());
}

template <int Id>
void Load(std::vector<std::unique_ptr<LocalStorage>>& storages) {
    auto storage = std::make_unique<FileStorage<Record<Id>>>(kFiles[Id].name, std::string(kFiles[Id].name) + ".dat", true);
    storage->Initialize();
    storage->LoadSync();
    storage->Enable();
    storages.push_back(std::move(storage));
}

void BM_SavesStartupStorages(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        std::vector<std::unique_ptr<LocalStorage>> storages;
        auto config = std::make_unique<FileStorage<SaveConfiguration>>("SaveConfig", "SaveConfig.dat", true);
        config->Initialize();
        config->LoadSync();
        config->LoadSync();
        config->Enable();
        storages.push_back(std::move(config));
        Load<0>(storages);
        Load<1>(storages);
        Load<2>(storages);
        Load<3>(storages);
        Load<4>(storages);
        benchmark::DoNotOptimize(storages.data());
    }
}

void BM_SaveManagerUpdateNothingDirty(benchmark::State& state) {
    Started();
    SaveManager& manager = SaveManager::Instance();
    for (const auto& [name, storage] : manager.Storages())
        if (storage->IsDirty()) storage->Save(false);
    for (auto _ : state) manager.Update();
    state.counters["storages"] = static_cast<double>(manager.Storages().size());
}

}  // namespace

BENCHMARK(BM_SavesStartupTask)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SavesStartupStorages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManagerUpdateNothingDirty)->Unit(benchmark::kNanosecond);
