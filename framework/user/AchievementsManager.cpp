/*
 * Holds the player's achievement records by id and brings them in line with the game platform.
 * EnableAchievement starts a routine that ends in Merge, which settles local against platform
 * records and reports whatever is unreported. CompleteAchievement takes the same reporting path,
 * before or after the fetch. ReportAchievementProgress is therefore the single place where answers
 * are handled, Unlocked is raised and an accepted report is saved. The flag _achievementsFetched
 * changes its behaviour: only once it is set are unknown ids turned away.
 */
#include "framework/user/AchievementsManager.h"

#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/user/AndroidAchievementPlatform.h"
#include "platform/engine/Application.h"
#include "platform/engine/Waits.h"

namespace Framework::User {

namespace {

// A record without an id is keyed under "", so such records share one entry.
std::string IdOf(const Achievement& record) { return record.Id().value_or(""); }

}  // namespace

void AchievementsManager::Initialize(std::shared_ptr<IAchievementSource> source) {
    _source = std::move(source);
    if (!_source) return;
    std::optional<IAchievementSource::Records> records = _source->ReadAchievements();
    // Without records from the source the map keeps what was gathered before this call.
    if (!records) return;
    _inProgressAchievements.Clear();
    for (std::shared_ptr<Achievement>& record : *records) {
        if (!record) continue;
        // Copied out first, because the record is moved into the map on the next line.
        const std::string id = IdOf(*record);
        _inProgressAchievements.Set(id, std::move(record));
    }
    Log::Debug("{0} achievements in-progress/unlocked found", static_cast<int>(_inProgressAchievements.Count()));
}

void AchievementsManager::EnableAchievement(std::shared_ptr<Social::ISocialPlatform> platform) {
    // Once only, also while the first routine still waits for the sign-in: a second one
    // would fetch and report everything again.
    if (_enabled || _switchingOn) return;
    // Stays set for good; _enabled follows only after the sign-in, so this flag covers the wait
    // between.
    _switchingOn = true;
    socialPlatform = std::move(platform);
    SystemUpdater::StartCoroutine(EnableRoutine());
}

bool AchievementsManager::UserSignedIn() const {
    // With no platform the routine goes on polling, and no fetch starts until socialPlatform is
    // set and its user is signed in.
    if (!socialPlatform) return false;
    const Social::ILocalUser* user = socialPlatform->localUser();
    return user != nullptr && user->authenticated();
}

Engine::Routine AchievementsManager::EnableRoutine() {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        AndroidAchievementPlatform android;
        Log::DebugCategory(LogId, "Enable platform achievement");
        android.Enable();
    }
    Engine::WaitForSeconds pause(0.1f);
    while (!UserSignedIn()) co_await pause;
    FetchAchievements();
}

void AchievementsManager::FetchAchievements() {
    // The callback holds its own pointer, so the second load goes to the same platform even if the
    // public socialPlatform member is changed meanwhile.
    const std::shared_ptr<Social::ISocialPlatform> platform = socialPlatform;
    // Set before any answer, so Enabled() can be true while AchievementsFetched() is still false.
    _enabled = true;
    platform->LoadAchievements([this, platform](std::optional<Social::ISocialPlatform::Achievements> achievements) {
        platform->LoadAchievementDescriptions(
            [this, achievements = std::move(achievements)](std::optional<Social::ISocialPlatform::Descriptions> descriptions) mutable {
                // Descriptions are requested only after the achievements have answered, so Merge
                // gets both results together; either may be empty if its load failed.
                Merge(std::move(achievements), std::move(descriptions));
            });
    });
}

void AchievementsManager::Merge(std::optional<Social::ISocialPlatform::Achievements> achievements,
                                std::optional<Social::ISocialPlatform::Descriptions> descriptions) {
    if (!achievements || !descriptions)
        Log::DebugCategory(LogId,
                           "Achievements can only be fetched when the user is authenticated, or able to return in "
                           "progress achievements");
    if (achievements) {
        for (const std::shared_ptr<Social::IAchievement>& platformAchievement : *achievements) {
            if (!platformAchievement) continue;
            std::shared_ptr<Achievement> kept = std::make_shared<Achievement>(platformAchievement);
            const std::string id = IdOf(*kept);
            // Progress made offline wins only when strictly ahead. Local 60 against platform 40
            // keeps the local record; at 50 against 50 the platform's new record takes its place,
            // with Reported false, and is reported below.
            if (const std::shared_ptr<Achievement>* local = _inProgressAchievements.Find(id);
                local != nullptr && (*local)->PercentCompleted() > kept->PercentCompleted())
                kept = *local;
            // A record read from the source has no platform object. The new one receives the
            // record's id and completion here, so the later report sends the local progress.
            if (!kept->SocialAchievement() && socialPlatform) kept->SetSocialAchievement(socialPlatform->CreateAchievement());
            _inProgressAchievements.Set(id, std::move(kept));
        }
    }
    if (descriptions) {
        _achievements.Clear();
        for (Social::AchievementDescription& description : *descriptions) {
            // The id is copied before the description that holds it is moved.
            std::string id = description.id;
            _achievements.Set(std::move(id), std::move(description));
        }
    }
    // Ids are gathered first so that the map isn't changed while it is being walked.
    std::vector<std::string> unknown;
    for (const auto& [id, record] : _inProgressAchievements)
        if (!_achievements.ContainsKey(id)) unknown.push_back(id);
    for (const std::string& id : unknown) _inProgressAchievements.Remove(id);
    Log::DebugCategory(LogId, "{0} available / {1} In-progress/unlocked", static_cast<int>(_achievements.Count()),
                       static_cast<int>(_inProgressAchievements.Count()));
    // Set before the reports below, so they are already checked against the descriptions.
    _achievementsFetched = true;

    // Reporting can answer at once and run Unlocked handlers, which may add records to the map, so
    // the loop runs over a separate list.
    std::vector<std::shared_ptr<Achievement>> unreported;
    for (const auto& [id, record] : _inProgressAchievements)
        if (!record->Reported) unreported.push_back(record);
    Log::DebugCategory(LogId, "{0} achievements will be sync with servers", static_cast<int>(unreported.size()));
    for (std::shared_ptr<Achievement>& record : unreported) ReportAchievementProgress(std::move(record));
}

std::shared_ptr<Achievement> AchievementsManager::GetAchievement(const std::string& id) const {
    const std::shared_ptr<Achievement>* found = _inProgressAchievements.Find(id);
    return found != nullptr ? *found : nullptr;
}

std::shared_ptr<Achievement> AchievementsManager::EnsureAchievement(const std::string& id) {
    if (std::shared_ptr<Achievement> found = GetAchievement(id)) return found;
    auto record = socialPlatform ? std::make_shared<Achievement>(socialPlatform->CreateAchievement())
                                 : std::make_shared<Achievement>();
    // SetId also passes the id to the newly created platform object, which a report needs.
    record->SetId(id);
    _inProgressAchievements.Set(id, record);
    return record;
}

// Asking about an unknown id adds a record for it, which the next WriteAll stores too.
bool AchievementsManager::IsAchievementCompleted(const std::string& id) { return EnsureAchievement(id)->Completed(); }

void AchievementsManager::CompleteAchievement(const std::string& id, double progress) {
    const std::shared_ptr<Achievement> record = EnsureAchievement(id);
    // Keeps a finished achievement from being reported again, and its Reported flag from being
    // cleared by SetPercentCompleted.
    if (record->Completed()) {
        Log::DebugCategory(LogId, "CompleteAchievement(" + id + "): already completed");
        return;
    }
    Log::DebugCategory(LogId, "CompleteAchievement(" + id + ")");
    record->SetPercentCompleted(progress);
    ReportAchievementProgress(record);
}

void AchievementsManager::ReportAchievementProgress(std::shared_ptr<Achievement> record) {
    const std::string id = IdOf(*record);
    // Before the fetch the descriptions are empty and every id would look unknown, so the check
    // waits for the flag.
    if (_achievementsFetched && !_achievements.ContainsKey(id)) {
        Log::Debug("{0} is not a valid achievements", id);
        _inProgressAchievements.Remove(id);
        WriteAll();
        return;
    }
    Log::DebugCategory(LogId, "ReportAchievementProgress(" + id + "): ReportProgress");
    // The lambda shares ownership of the record, so it lives until the answer even if it has left
    // the map by then.
    record->ReportProgress([this, record, id](bool success) {
        if (!success) {
            Log::DebugCategory(LogId, "ReportAchievementProgress(" + id + "): ReportProgress failed");
            return;
        }
        Log::Debug("Achievement {0} progressed to {1}% completion", id, record->PercentCompleted());
        if (record->Completed()) {
            // Reported is already up to date here. It is false when the record has no platform
            // object, which lets handlers tell such a local answer from the platform's.
            Unlocked.Raise(this, AchievementEventArgs(id, true, record->Reported));
            Log::Debug("Achievement {0} unlocked", id);
        }
        if (_source) WriteAll();
    });
}

void AchievementsManager::WriteAll() {
    if (!_source) return;
    // The whole map is passed each time, since the source replaces its contents rather than adding
    // to them.
    IAchievementSource::Records records;
    records.reserve(_inProgressAchievements.Count());
    for (const auto& [id, record] : _inProgressAchievements) records.push_back(record);
    _source->WriteAchievements(records);
}

}  // namespace Framework::User
