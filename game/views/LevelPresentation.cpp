#include "game/views/LevelPresentation.h"

#include <vector>

#include "game/views/AOEManager.h"
#include "game/views/CameraManager.h"
#include "game/views/FXList.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewTemplates.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/EntityViewUpdater.h"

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
    level.AddComponent<CameraManager>();
    level.AddComponent<Lockstep::EntityViewUpdater>();
    if (const auto database = Lockstep::EngineAssetDatabase::Simulation()) ViewTemplates::RegisterWeapons(*database);
}

}  // namespace Game
