// Sprite lookups through an atlas group ("UI/Icons", "UI/Icons 1") for a sprite that no
// member holds: each lookup misses the group's sprite map, scans the group again (the two
// members from the atlas cache) and asks the asset service for the next member, which does
// not exist. Reported: the time per batch of 1000 lookups (divide by 1000 for one lookup),
// and the asset-service requests per lookup (each reaches the resource folder once).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/ui/toolkit/widgets/QRWSprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/Atlas.h"

namespace {

using Framework::AssetManagement::AssetManager;
using Framework::AssetManagement::DefaultProcessor;
using Framework::QuorWin::QRWSprite;

constexpr int lookupsPerBatch = 1000;

void AddAtlas(const std::string& path, int sprites) {
    Engine::GameObject* holder = Engine::GameObject::CreateTemplate(path);
    auto* atlas = holder->AddComponent<Widgets::Atlas>();
    for (int i = 0; i < sprites; ++i) atlas->AddSprite({.name = path + " sprite " + std::to_string(i), .width = 16, .height = 16});
    Engine::Resources::Register(path, holder);
}

void LookupOfASpriteNoMemberHolds(benchmark::State& state) {
    Engine::Runtime::Reset();
    AssetManager* assets = AssetManager::Instantiate({std::make_shared<DefaultProcessor>()});
    assets->AddExtension(".prefab", Engine::ObjectKind::GameObject, std::make_shared<DefaultProcessor>());
    AddAtlas("UI/Icons", 200);
    AddAtlas("UI/Icons 1", 200);
    const std::string group = "UI/Icons.prefab";
    const std::string missing = "not in any member";
    if (QRWSprite::GetSpriteAtlas(group, "UI/Icons 1 sprite 7") == nullptr) state.SkipWithError("the group did not load");

    const std::uint64_t loadsBefore = Engine::Resources::loadCount();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        for (int i = 0; i < lookupsPerBatch; ++i) benchmark::DoNotOptimize(QRWSprite::GetSpriteAtlas(group, missing));
        lookups += lookupsPerBatch;
    }
    state.counters["requests/lookup"] =
        static_cast<double>(Engine::Resources::loadCount() - loadsBefore) / static_cast<double>(lookups);
    QRWSprite::CleanAllPrefabs({});
    Engine::Runtime::Reset();
}
BENCHMARK(LookupOfASpriteNoMemberHolds)->Unit(benchmark::kMicrosecond);

}  // namespace
