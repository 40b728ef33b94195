#pragma once
// The player's achievements on the device's game platform: the records in progress or
// unlocked, kept in a source ("achievements.dat") so that progress made while the platform
// is unreachable is reported later.
//
//   AchievementsManager::Instance()->EnableAchievement(Social::ISocialPlatform::Active());
//   AchievementsManager::Instance()->Initialize(std::make_shared<AchievementsSource>());
//   AchievementsManager::Instance()->CompleteAchievement("ach.escape");
//
// Initialize reads the source; records it gives replace the map (none leaves it). Switching
// on starts, once (a second call, also one made before the sign-in, does nothing), a routine on the update loop that waits (checking every 0.1 s, the first
// time at once) for the platform's local user to be signed in, then loads the player's
// achievements and the platform's descriptions and merges them:
// - a local record strictly ahead of the platform's stays, otherwise the platform's
//   replaces it; every kept record gets a platform object;
// - records whose id the platform does not describe are dropped (all of them when no
//   descriptions ever came);
// - every record not yet reported is reported, in the map's order.
// From then on a completion is reported at once. A report the platform accepts rewrites the
// source and, for a completed record, raises Unlocked; a refused one stays unreported until
// the next fetch (in a later run). A record the descriptions do not know is dropped when it
// is reported after the fetch, and the source is rewritten without it.
//
// Main thread only, except adding and removing Unlocked handlers, which any thread may do.
// Messages are debug messages, some in the category "AchievementsManager".

#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "core/Singleton.h"
#include "core/util/Dictionary.h"
#include "framework/user/Achievement.h"
#include "framework/user/AchievementEventArgs.h"
#include "framework/user/IAchievementSource.h"
#include "platform/engine/Routine.h"
#include "platform/social/ISocialPlatform.h"

namespace Framework::User {

class AchievementsManager : public Singleton<AchievementsManager> {
public:
    static constexpr const char* LogId = "AchievementsManager";

    using Records = Dictionary<std::string, std::shared_ptr<Achievement>>;
    using Descriptions = Dictionary<std::string, Social::AchievementDescription>;

    AchievementsManager() = default;

    // Set by EnableAchievement.
    std::shared_ptr<Social::ISocialPlatform> socialPlatform;
    // (manager, (id, unlocked, reported)) when a report finds its achievement completed.
    HandlerList<AchievementsManager*, const AchievementEventArgs&> Unlocked;

    void Initialize(std::shared_ptr<IAchievementSource> source);
    void EnableAchievement(std::shared_ptr<Social::ISocialPlatform> platform);
    bool Enabled() const { return _enabled; }
    bool AchievementsFetched() const { return _achievementsFetched; }

    // The record of the id, or null.
    std::shared_ptr<Achievement> GetAchievement(const std::string& id) const;
    void CompleteAchievement(const std::string& id) { CompleteAchievement(id, 100); }
    void CompleteAchievement(const std::string& id, double progress);
    // Makes a record for an id that has none.
    bool IsAchievementCompleted(const std::string& id);

    // The records in progress or unlocked, and the platform's descriptions, by id.
    const Records& InProgress() const { return _inProgressAchievements; }
    const Descriptions& Known() const { return _achievements; }

private:
    Engine::Routine EnableRoutine();
    void FetchAchievements();
    void Merge(std::optional<Social::ISocialPlatform::Achievements> achievements,
               std::optional<Social::ISocialPlatform::Descriptions> descriptions);
    std::shared_ptr<Achievement> EnsureAchievement(const std::string& id);
    void ReportAchievementProgress(std::shared_ptr<Achievement> record);
    void WriteAll();
    bool UserSignedIn() const;

    bool _achievementsFetched = false;
    std::shared_ptr<IAchievementSource> _source;
    Records _inProgressAchievements;
    Descriptions _achievements;
    bool _enabled = false;
    bool _switchingOn = false;
};

}  // namespace Framework::User
