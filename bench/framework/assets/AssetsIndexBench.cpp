// Encoding and writing the asset index of 20,000 installed assets (the save after every
// install), against a plain write of the same number of bytes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/assets/patch/AssetsIndexFile.h"
#include "framework/assets/patch/PatchConfiguration.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"

namespace {

using namespace Framework::Patch;

// Builds one synthetic index in memory and measures it three ways: a full SaveIndex, Encode alone,
// and a bare write and rename of bytes encoded beforehand. MakeIndex feeds all three, so their
// times refer to the same content. The two benchmarks that touch the disk create a BenchFolder
// first, so that file paths are taken while the persistent data path points into the temporary
// folder.
constexpr int AssetCount = 20000;

// A persistent folder of its own for the time of one benchmark.
class BenchFolder {
public:
    BenchFolder() : _previous(Engine::Application::persistentDataPath()) {
        _path = (std::filesystem::temp_directory_path() / "cellblock-index-bench").string();
        // Also creates the missing parent folder, and accepts one left behind by an earlier run.
        std::filesystem::create_directories(_path + "/patch");
        Engine::Application::SetPersistentDataPath(_path);
    }
    // Puts the old path back before deleting. The error_code overload keeps a failed removal from
    // throwing, which inside a destructor would end the process.
    ~BenchFolder() {
        Engine::Application::SetPersistentDataPath(_previous);
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }

private:
    std::string _previous;
    std::string _path;
};

AssetsIndexTable MakeIndex() {
    AssetsIndexTable index;
    index.AppVersion = "1.4.2";
    for (int p = 0; p < 10; ++p) {
        auto package = std::make_shared<PackageInfo>();
        package->Name = "package" + std::to_string(p);
        package->Version = 12;
        package->generation = 3;
        index.AddPackage(package);
    }
    for (int i = 0; i < AssetCount; ++i) {
        // For i = 53 this gives "Data/Folder13/Asset53.protoqrd", which the next line assigns to
        // "package3"; each folder gets 500 assets and each package 2,000.
        const std::string id = "Data/Folder" + std::to_string(i % 40) + "/Asset" + std::to_string(i) + ".protoqrd";
        index.UpdateIndex(id, "patch/" + id, "package" + std::to_string(i % 10));
    }
    return index;
}

void BM_SaveIndex20000(benchmark::State& state) {
    BenchFolder folder;
    const AssetsIndexTable index = MakeIndex();
    PatchConfiguration on;
    on.IsEnabled = true;
    for (auto _ : state) {
        if (!AssetsIndexFile::SaveIndex(&index, &on)) state.SkipWithError("SaveIndex failed");
    }
    // Read while the BenchFolder still exists, since its destructor deletes the file.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(AssetsIndexFile::IndexPath()));
}
BENCHMARK(BM_SaveIndex20000)->Unit(benchmark::kMillisecond);

void BM_EncodeIndex20000(benchmark::State& state) {
    const AssetsIndexTable index = MakeIndex();
    for (auto _ : state) benchmark::DoNotOptimize(AssetsIndexFile::Encode(index));
}
BENCHMARK(BM_EncodeIndex20000)->Unit(benchmark::kMillisecond);

// Baseline: writing as many bytes through a temporary file and a rename.
void BM_WriteSameBytesBaseline(benchmark::State& state) {
    BenchFolder folder;
    // Encoded before the loop, so that only the file work is timed.
    const std::vector<std::uint8_t> bytes = *AssetsIndexFile::Encode(MakeIndex());
    const std::string path = AssetsIndexFile::IndexPath();
    for (auto _ : state) {
        Base::File::WriteAllBytes(path + ".tmp", bytes);
        Base::File::Move(path + ".tmp", path);
    }
}
BENCHMARK(BM_WriteSameBytesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
