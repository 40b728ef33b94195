// Decoding speed of a data file: 10,000 sound records, each with an ID and its four texts,
// decoded as the sound manager's list (MB/s of file bytes); and the same file written back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/data/DataModule.h"
#include "framework/data/SoundData.h"
#include "framework/data/proto/ProtobufSerializer.h"

using namespace Framework;
using namespace Framework::Data;

namespace {

// Encodes a generated list of sounds, then times reading it into records and writing those records
// out again. Both benchmarks get their input from SoundFile before their loops, so generating
// records is not part of the time. Both rates are based on the size of that generated file.
std::vector<std::uint8_t> SoundFile(int count) {
    RegisterDataModule();
    std::vector<std::shared_ptr<SoundData>> sounds;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<SoundData>();
        s->ID = "sound_" + std::to_string(i);
        s->WwiseName = "Play_SFX_Weapon_" + std::to_string(i);
        s->SwitchGroup = "Surface";
        // Odd records get "Concrete" and even ones "Metal": record 3 is "sound_3" with "Concrete".
        s->Switch = i % 2 ? "Concrete" : "Metal";
        s->SoundPath = "Sounds/Weapons/shot_" + std::to_string(i) + ".ogg";
        sounds.push_back(s);
    }
    return *ProtobufSerializer().Write(Any(sounds));
}

void BM_DecodeSoundFile(benchmark::State& state) {
    const std::vector<std::uint8_t> file = SoundFile(10000);
    ProtobufSerializer model;
    for (auto _ : state) {
        auto list = model.ReadList<SoundData>(file);
        benchmark::DoNotOptimize(list);
        // The result itself is tested first, because the size is read through it.
        if (!list || list->size() != 10000) state.SkipWithError("decode failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DecodeSoundFile)->Unit(benchmark::kMillisecond);

void BM_EncodeSoundFile(benchmark::State& state) {
    const std::vector<std::uint8_t> file = SoundFile(10000);
    ProtobufSerializer model;
    auto list = model.ReadList<SoundData>(file);
    // Wrapped once outside the loop, so an iteration pays for Write and not for building the Any.
    const Any value(*list);
    for (auto _ : state) {
        auto bytes = model.Write(value);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_EncodeSoundFile)->Unit(benchmark::kMillisecond);

}  // namespace
