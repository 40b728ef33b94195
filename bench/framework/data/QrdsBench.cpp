// A whole "QRDs" run: the four managers of this library found, registered and filled from a
// temporary streaming folder (10,000 sound records and 100 records of each other kind).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"
#include "framework/assets/ProcessorHelper.h"
#include "framework/data/ABTestingData.h"
#include "framework/data/AchievementData.h"
#include "framework/data/DataModule.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/data/SampleData.h"
#include "framework/data/SoundData.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/user/UserModule.h"
#include "platform/engine/Application.h"

using namespace Framework;
using namespace Framework::Data;
using namespace Framework::AssetManagement;

namespace {

// Writes four data files into a temporary streaming folder and times the loader's initialize task
// over them. QrdBenchProcessor, the one processor given to the asset manager, turns a file's bytes
// into records: it asks the GameDataBroker which type belongs to the file id and decodes the bytes
// as that type. Before each timed run the broker is told to quit and the asset manager is
// instantiated again, both with the clock paused.
class QrdBenchProcessor : public IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override {
        const TypeInfo* type = GameDataBroker::Instance()->GetSerializedTypeByFile(id);
        auto decoded = ProtobufSerializer().Read(type, ProcessorHelper::GetBytes(source));
        // A failed decode becomes an exception naming the file, so the empty result is never
        // dereferenced below.
        if (!decoded) throw Base::InvalidOperationException("bad data file " + id);
        return *decoded;
    }
    static void Reflect(TypeBuilder<QrdBenchProcessor>& t) {
        // The extension declared here is the one shared by the four files that BM_QrdsRun writes.
        t.Name("DataBench", "QrdBenchProcessor")
            .Implements<IAssetProcessor>()
            .TypeAttribute(FileExtensionAttribute::Make({".protoqrd"}));
    }
};

template <class R>
void WriteFile(const std::filesystem::path& path, int count) {
    std::vector<std::shared_ptr<R>> records;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_shared<R>();
        r->ID = "record_" + std::to_string(i);
        records.push_back(r);
    }
    // The branch is discarded at compile time for other record types, so R needs no WwiseName
    // member unless it is SoundData.
    if constexpr (std::is_same_v<R, SoundData>)
        for (auto& r : records) r->WwiseName = "Play_" + *r->ID;
    // An output stream does not create missing folders, so "Data" must exist before the file is
    // opened.
    std::filesystem::create_directories(path.parent_path());
    auto bytes = *ProtobufSerializer().Write(Any(records));
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the function returns.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

void BM_QrdsRun(benchmark::State& state) {
    // Registration comes before the first WriteFile, which already serializes records.
    RegisterDataModule();
    Framework::User::RegisterUserModule();
    const auto root = std::filesystem::temp_directory_path() / "cellblock-qrds-bench";
    WriteFile<SoundData>(root / "Data/Sounds.protoqrd", 10000);
    WriteFile<AchievementData>(root / "Data/Achievements.protoqrd", 100);
    WriteFile<ABTestingData>(root / "Data/ABTestingData.protoqrd", 100);
    WriteFile<SampleData>(root / "Data/Game.protoqrd", 100);
    Engine::Application::SetStreamingAssetsPath(root.string());
    TypeOf<QrdBenchProcessor>();
    for (auto _ : state) {
        state.PauseTiming();
        // The broker is reached through a shared instance that outlives an iteration, so it is
        // told to quit before the next run.
        GameDataBroker::Instance()->OnQuit();
        AssetManager::Instantiate({std::make_shared<QrdBenchProcessor>()});
        state.ResumeTiming();
        GameDataBrokerLoader::GetInitializeTask()->Start();
    }
    // Removed only after the loop, because each iteration works from the same files.
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_QrdsRun)->Unit(benchmark::kMillisecond);

}  // namespace
