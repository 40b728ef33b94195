#pragma once
// The device's game platform as the engine offers it: the local user and the player's
// achievements. Loads answer through their callback, on the main thread, possibly later;
// an answer of none means the platform could not give one (no signed-in user, no service).
//
//   auto platform = Social::ISocialPlatform::Active();   // null while none is active
//   if (platform && platform->localUser() && platform->localUser()->authenticated()) ...
//
// The active platform is a setting of the runtime: programs and tests choose it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/social/AchievementDescription.h"
#include "platform/social/IAchievement.h"
#include "platform/social/ILocalUser.h"

namespace Social {

class ISocialPlatform {
public:
    using Achievements = std::vector<std::shared_ptr<IAchievement>>;
    using Descriptions = std::vector<AchievementDescription>;

    virtual ~ISocialPlatform() = default;

    // The signed-in (or signing-in) player; null when the platform has none.
    virtual ILocalUser* localUser() = 0;
    // The player's achievements in progress or unlocked.
    virtual void LoadAchievements(std::function<void(std::optional<Achievements>)> callback) = 0;
    // Every achievement the platform knows.
    virtual void LoadAchievementDescriptions(std::function<void(std::optional<Descriptions>)> callback) = 0;
    // A new achievement object of this platform, with no id and no progress.
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;

    // The platform the engine uses; null while none is active.
    static std::shared_ptr<ISocialPlatform> Active();
    static void SetActive(std::shared_ptr<ISocialPlatform> platform);
};

}  // namespace Social
