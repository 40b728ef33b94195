// Save passes of a protected file storage in a temporary folder: one pass over a content of
// about 50 KB and of about 500 KB (serialising the objects, the backup copy, the digest,
// the encryption and the atomic write with its flush), a load of each, and a storage on a
// frame timer whose object changes every frame (the cost of each frame's update and pass).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/util/TypeRegistry.h"
#include "framework/app/SystemCore.h"
#include "framework/save/FileStorage.h"
#include "framework/save/FrameTimer.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"

using namespace Framework;
using namespace Framework::Save;

namespace {

class Entry : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    std::optional<std::string> Title() { return GetProperty<std::optional<std::string>>("Title"); }
    void SetTitle(const std::string& v) { SetProperty("Title", v); }
    static void Reflect(TypeBuilder<Entry>& t) {
        t.Name("FileStorageBench", "Entry").Base<SaveObject>().Constructor<>();
        t.Property("Level", &Entry::Level, &Entry::SetLevel).Property("Title", &Entry::Title, &Entry::SetTitle);
    }
};

// A temporary persistent folder for the whole program, removed at exit.
const std::string& StorageFolder() {
    static const Base::TemporaryFolder folder("cellblock-savebench-");
    static const bool prepared = [] {
        RegisterSaveModule();
        AddType<Entry>(TypeRegistry::Instance().AddModule("FileStorageBench"));
        if (folder.Path().empty()) std::abort();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Base::Directory::Create(folder.Path() + "/game_save");
        return true;
    }();
    (void)prepared;
    return folder.Path();
}

// The benchmark functions run several times: each storage is made once, under its name.
FileStorage<Entry>* NewStorage(const std::string& name) {
    StorageFolder();
    if (LocalStorage* known = SaveManager::Instance().GetStorage(name)) return static_cast<FileStorage<Entry>*>(known);
    auto* storage = static_cast<FileStorage<Entry>*>(SaveManager::Instance().AddLocalStorage(
        std::make_unique<FileStorage<Entry>>(name, name + ".dat", true)));
    storage->Initialize();
    storage->LoadSync();
    storage->Enable();
    return storage;
}

// Objects of about 50 bytes of JSON each until the content reaches `bytes` (the storage
// keeps them).
void Fill(FileStorage<Entry>* storage, std::size_t bytes) {
    for (std::size_t i = 0; i * 50 < bytes; ++i) {
        auto entry = std::make_shared<Entry>();
        entry->SetLevel(static_cast<int>(i));
        entry->SetTitle("entry number " + std::to_string(i) + " of the list");
        entry->SetStorage(storage->Name());
    }
}

void BM_ProtectedSavePass(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) * 1000;
    FileStorage<Entry>* storage = NewStorage("Pass" + std::to_string(state.range(0)));
    if (storage->Data().empty()) Fill(storage, bytes);
    storage->Save(false);
    const std::size_t content = storage->GetSave().value_or("").size();
    for (auto _ : state) storage->Save(false);
    state.counters["content_bytes"] = static_cast<double>(content);
    state.counters["file_bytes"] = static_cast<double>(Base::File::Size(storage->FullPath()).value_or(0));
}
BENCHMARK(BM_ProtectedSavePass)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// A load of the same files: read, decrypt, parse and bind every object (about 1,000 and
// 10,000 of them); it grows with the content, not with its square.
void BM_ProtectedLoad(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) * 1000;
    FileStorage<Entry>* storage = NewStorage("Pass" + std::to_string(state.range(0)));
    if (storage->Data().empty()) Fill(storage, bytes);
    storage->Save(false);
    for (auto _ : state) storage->LoadSync();
    state.counters["objects"] = static_cast<double>(storage->Data().size());
}
BENCHMARK(BM_ProtectedLoad)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Every frame the object changes and the storage's update runs its pass (interval 0).
void BM_FrameTimerStorageChangedEveryFrame(benchmark::State& state) {
    if (!SystemCore::Instance()) SystemCore::Instantiate();
    SystemCore::Instance()->isInitialized = true;
    FileStorage<Entry>* storage = NewStorage("Frame");
    if (storage->Data().empty()) {
        storage->SetTimer(std::make_unique<FrameTimer>(0));
        storage->SetIsAsync(false);
        Fill(storage, 2000);
    }
    const std::shared_ptr<Entry> changed = storage->Objects().front();
    const int before = storage->SaveCount();
    int level = 0;
    for (auto _ : state) {
        changed->SetLevel(++level);
        storage->Update();
    }
    state.counters["passes_per_frame"] =
        static_cast<double>(storage->SaveCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameTimerStorageChangedEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
