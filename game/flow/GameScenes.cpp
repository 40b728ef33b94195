#include "game/flow/GameScenes.h"

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/GameConfigAsset.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/Main.h"
#include "game/flow/input/LocalInput.h"
#include "game/progression/ChestManager.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/PredictionCullingManager.h"
#include "game/flow/hud/TutorialLayout.h"
#include "game/flow/hud/TutorialSteps.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/MapData.h"

namespace Game {
namespace {

// The asset the level plays on: the prison map of the simulation's data.
constexpr const char* LevelMapAsset = "Map";
// The chest kinds on sale, in the order the menus look them up (client data resources).
constexpr const char* ChestAssets[] = {"Chests/RegularChest", "Chests/BigChest", "Chests/LegendaryChest"};

void BuildFirstScene() {
    // The render quality first: the scene's other objects and every level's views read it.
    Engine::GameObject::Create("QualitySettings")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* lockstep = Engine::GameObject::Create("LockstepManager")->AddComponent<LockstepManager>();
    lockstep->gameConfigs = GameConfigList::Load(GameConfigList::OnlineResource);
    lockstep->offlineGameConfigs = GameConfigList::Load(GameConfigList::OfflineResource);
    auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    for (const char* path : ChestAssets) chests->AddChest(path);
    HUDManager* hud = HUDLayout::Build(HUDStyle::Instance());
    TutorialLayout::Build(*hud, TutorialSteps::Instance());
    GameScenes::firstScenePresentation();
}

void BuildLevel() {
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    auto* mapData = level->AddComponent<Lockstep::MapData>();
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    const Lockstep::Asset* map = database != nullptr ? database->Find(LevelMapAsset) : nullptr;
    mapData->mapAssetId = map != nullptr ? map->Id() : 0;
    // The presentation first: the level manager collects its exit views and panel as it starts.
    GameScenes::levelPresentation(*level);
    auto* manager = level->AddComponent<LevelManagerLockstep>();
    // The first-time match's arrow points at the loot box the presentation marked.
    if (Engine::Transform* box = level->transform()->Find(LevelManagerLockstep::FirstLootBoxName))
        manager->firstLootBoxToCatch = Engine::Handle<Engine::GameObject>(box->gameObject());
    level->AddComponent<PredictionCullingManager>();
    // The local player's input sampling, the input the match's runner polls.
    Engine::GameObject::Create("LocalInput")->AddComponent<LocalInput>();
}

}  // namespace

const std::vector<GameScene>& GameScenes::Table() {
    static const std::vector<GameScene> table{
        {"Game", BuildFirstScene},
        {Main::InitSceneName, [] { Engine::GameObject::Create("Main")->AddComponent<Main>(); }},
        {"Level_Prison", BuildLevel},
    };
    return table;
}

void GameScenes::Register() {
    if (Engine::SceneManager::sceneCountInBuildSettings() != 0)
        throw Base::InvalidOperationException("The game's scenes go first in the build list.");
    for (const GameScene& scene : Table()) Engine::SceneManager::AddToBuild(scene.name, scene.build);
}

}  // namespace Game
