#include "game/views/LevelPresentation.h"

#include <vector>

#include "game/views/AOEManager.h"
#include "game/views/CameraRigSetup.h"
#include "game/views/DestructibleSetup.h"
#include "game/views/ExitSetup.h"
#include "game/views/FXList.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewTemplates.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/EntityViewUpdater.h"
#include "platform/sim_engine/MapData.h"

namespace Game {

void LevelPresentation::Build(Engine::GameObject& level) {
    level.AddComponent<TintModifier>(std::vector<FlashData>{{"default", 0.1f, 2, Engine::Color(1, 0, 0, 1)},
                                                            {"spawnProtection", 0.2f, 10, Engine::Color(1, 1, 1, 1)}});
    if (const FXList* list = FXList::Instance()) {
        ViewTemplates::RegisterEffects(*list);
        list->MakeManager(level);
    } else {
        level.AddComponent<FXManager>();
    }
    level.AddComponent<AOEManager>();
    CameraRigSetup::Build(level);
    level.AddComponent<Lockstep::EntityViewUpdater>();
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    if (database == nullptr) return;
    ViewTemplates::RegisterWeapons(*database);
    const Lockstep::MapData* mapData = level.GetComponent<Lockstep::MapData>();
    const auto* map = mapData != nullptr ? database->FindById<Match::ZudiduMapData>(mapData->mapAssetId) : nullptr;
    if (map == nullptr) return;
    ExitSetup::Build(level, *map, *database);
    DestructibleSetup::Build(level, *map);
}

}  // namespace Game
