/*
 * Describes the achievement record to the type registry on top of GameData; a lookup by name needs
 * the exact spelling registered here, such as "AndroidD".
 */
#include "framework/data/AchievementData.h"

namespace Framework::Data {

void AchievementData::Reflect(TypeBuilder<AchievementData>& t) {
    t.Name("Framework.Data", "AchievementData")
        .Base<GameData>()
        .Constructor<>()
        .Field("AndroidD", &AchievementData::AndroidD)
        .Field("GameCenterID", &AchievementData::GameCenterID)
        .Field("ConditionScript", &AchievementData::ConditionScript);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::AchievementData)
