#pragma once
// An achievement of the game: its ids on the Android and iOS game services, and the script
// expression whose true result completes it.

#include <optional>
#include <string>

#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class AchievementData : public GameData {
public:
    std::optional<std::string> AndroidD;
    std::optional<std::string> GameCenterID;
    std::optional<std::string> ConditionScript;

    static void Reflect(TypeBuilder<AchievementData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::AchievementData)
