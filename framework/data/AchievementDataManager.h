#pragma once
// The manager of the achievement records of the game data, read from "Data/Achievements.qrd".

#include <memory>

#include "framework/data/AchievementData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class AchievementDataManager : public GameDataManager<AchievementData> {
public:
    AchievementDataManager() : GameDataManager(TypeOf<AchievementDataManager>()) {}

    // The manager registered with the broker, or null.
    static AchievementDataManager* Instance() { return GameDataBroker::Instance()->GetManager<AchievementDataManager>(); }

    static void Reflect(TypeBuilder<AchievementDataManager>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::AchievementDataManager)
