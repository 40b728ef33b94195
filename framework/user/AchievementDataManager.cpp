/*
 * Decides by script whether an achievement record is reached and passes reached ones to
 * AchievementsManager. Lookups by id fetch the record and hand it to the static overloads, where a
 * missing record ends quietly. Checking and unlocking are separate: UnlockAchievement doesn't run
 * the condition, so a caller who needs it checked goes through CheckAchievement with
 * validateSocial.
 */
#include "framework/user/AchievementDataManager.h"

#include <optional>

#include "framework/data/GameDataManagerAttribute.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/user/AchievementsManager.h"
#include "platform/engine/Application.h"

namespace Framework::User {

namespace {

// An id that is present but empty counts as no id, so the manager never gets a record under ""
// from here.
bool IsSet(const std::optional<std::string>& id) { return id && !id->empty(); }

}  // namespace

bool AchievementDataManager::CheckAchievement(const std::string& achievementID) const {
    return Condition(Get(achievementID));
}

bool AchievementDataManager::CheckAchievement(const std::string& achievementID, bool validateSocial) const {
    return CheckAchievement(Get(achievementID), validateSocial);
}

bool AchievementDataManager::CheckAchievement(const std::shared_ptr<Data::AchievementData>& record, bool validateSocial) {
    const bool achieved = Condition(record);
    // Repeated checks unlock again each time; CompleteAchievement returns early once the record
    // stands at 100.
    if (achieved && validateSocial) UnlockAchievement(record);
    return achieved;
}

void AchievementDataManager::UnlockAchievement(const std::string& achievementID) const {
    UnlockAchievement(Get(achievementID));
}

void AchievementDataManager::UnlockAchievement(const std::shared_ptr<Data::AchievementData>& record) {
    if (!record) return;
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    if (platform == Engine::RuntimePlatform::Android) {
        // The one-argument CompleteAchievement reports full completion, 100, so partial progress
        // doesn't pass through here.
        if (IsSet(record->AndroidD)) AchievementsManager::Instance()->CompleteAchievement(*record->AndroidD);
    } else if (platform == Engine::RuntimePlatform::IPhonePlayer) {
        if (IsSet(record->GameCenterID)) AchievementsManager::Instance()->CompleteAchievement(*record->GameCenterID);
    }
}

bool AchievementDataManager::Condition(const std::shared_ptr<Data::AchievementData>& record) {
    // A record without a script is never achieved by checking; it can still be completed by a
    // direct UnlockAchievement.
    if (!record || !record->ConditionScript || record->ConditionScript->empty()) return false;
    return QuorScript::Host::ScriptUtils::ExecuteWithGenericResult<bool>(*record->ConditionScript);
}

void AchievementDataManager::Reflect(TypeBuilder<AchievementDataManager>& t) {
    t.Name("Framework.User", "AchievementDataManager")
        .Base<Data::GameDataManager<Data::AchievementData>>()
        .TypeAttribute(Any(std::make_shared<Data::GameDataManagerAttribute>("Data/Achievements.qrd")))
        .Constructor<>();
}

}  // namespace Framework::User

CELLBLOCK_INSTANTIATE_TYPE(::Framework::User::AchievementDataManager)
