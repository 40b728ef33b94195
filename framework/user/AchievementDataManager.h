#pragma once
// The manager of the achievement records of the game data, read from "Data/Achievements.qrd",
// and the bridge from those records to the player's achievements: a record's condition
// script decides whether it is achieved, and unlocking completes the achievement of the
// record's id on this device's platform (the Android id on Android, the Game Center id on
// iOS, nothing elsewhere or without that id).

#include <memory>
#include <string>

#include "framework/data/AchievementData.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/TypeInstance.h"

namespace Framework::User {

class AchievementDataManager : public Data::GameDataManager<Data::AchievementData> {
public:
    AchievementDataManager() : GameDataManager(TypeOf<AchievementDataManager>()) {}

    // The manager registered with the broker, or null.
    static AchievementDataManager* Instance() { return Data::GameDataBroker::Instance()->GetManager<AchievementDataManager>(); }

    // The record's condition: false for no record or an empty script, else the script's
    // "runScript" answer. With validateSocial, a condition that holds unlocks the record.
    bool CheckAchievement(const std::string& achievementID) const;
    bool CheckAchievement(const std::string& achievementID, bool validateSocial) const;
    static bool CheckAchievement(const std::shared_ptr<Data::AchievementData>& record, bool validateSocial);
    void UnlockAchievement(const std::string& achievementID) const;
    static void UnlockAchievement(const std::shared_ptr<Data::AchievementData>& record);

    static void Reflect(TypeBuilder<AchievementDataManager>& t);

private:
    static bool Condition(const std::shared_ptr<Data::AchievementData>& record);
};

}  // namespace Framework::User

CELLBLOCK_EXTERN_TYPE(::Framework::User::AchievementDataManager)
