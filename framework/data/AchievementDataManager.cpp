/*
 * Describes the manager to the type registry: its base is the manager template over
 * AchievementData, and an attribute carries the data file's path.
 */
#include "framework/data/AchievementDataManager.h"

namespace Framework::Data {

void AchievementDataManager::Reflect(TypeBuilder<AchievementDataManager>& t) {
    t.Name("Framework.Data", "AchievementDataManager")
        .Base<GameDataManager<AchievementData>>()
        .TypeAttribute(Any(std::make_shared<GameDataManagerAttribute>("Data/Achievements.qrd")))
        .Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::AchievementDataManager)
