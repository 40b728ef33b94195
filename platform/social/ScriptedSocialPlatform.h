#pragma once
// A stand-in for the device's game platform, scripted by the test or program that makes it:
//
//   auto platform = std::make_shared<Social::ScriptedSocialPlatform>();   // always shared
//   platform->AuthenticateAfterFrames(3);         // signed in from the third frame on
//   platform->SetPlayerAchievements({{{"ach.a", 40.0}}});
//   platform->SetDescriptions({{{"ach.a"}, {"ach.b"}}});
//   platform->SetReportAnswer("ach.b", false);    // reports of ach.b are refused
//   Social::ISocialPlatform::SetActive(platform);
//
// - The local user: present unless SetHasLocalUser(false); authenticated at once unless
//   AuthenticateAfterFrames asked for frames of the engine's clock first.
// - LoadAchievements answers the scripted player's achievements as new platform objects,
//   LoadAchievementDescriptions the scripted descriptions; both start empty, either may be
//   scripted to be none (no answer), and both answer at once, inside the call.
// - A report of a platform object (made by CreateAchievement or a load) is accepted unless
//   its id was scripted to be refused, and answers at once; an accepted one becomes the
//   player's progress on the platform (the next load gives it). Every report is recorded.
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/social/ISocialPlatform.h"

namespace Social {

class ScriptedSocialPlatform : public ISocialPlatform, public std::enable_shared_from_this<ScriptedSocialPlatform> {
public:
    // An achievement of the player: id and completion.
    using Progress = std::vector<std::pair<std::string, double>>;
    struct Report {
        std::string id;
        double percent = 0;
        bool accepted = false;
        friend bool operator==(const Report&, const Report&) = default;
    };

    ScriptedSocialPlatform();

    void SetHasLocalUser(bool present) { _hasLocalUser = present; }
    // The local user is authenticated once `frames` frames have begun after this call (0:
    // at once).
    void AuthenticateAfterFrames(int frames);
    void SetPlayerAchievements(std::optional<Progress> achievements) { _player = std::move(achievements); }
    void SetDescriptions(std::optional<Descriptions> descriptions) { _descriptions = std::move(descriptions); }
    void SetReportAnswer(const std::string& id, bool accepted) { _answers[id] = accepted; }

    // What was reported, in order.
    const std::vector<Report>& Reports() const { return _reports; }
    int AchievementLoads() const { return _achievementLoads; }
    int DescriptionLoads() const { return _descriptionLoads; }

    ILocalUser* localUser() override;
    void LoadAchievements(std::function<void(std::optional<Achievements>)> callback) override;
    void LoadAchievementDescriptions(std::function<void(std::optional<Descriptions>)> callback) override;
    std::shared_ptr<IAchievement> CreateAchievement() override;

    // The report of one platform object (what the objects call).
    bool Accept(const std::string& id, double percent);

private:
    class LocalUser : public ILocalUser {
    public:
        explicit LocalUser(const ScriptedSocialPlatform& platform) : _platform(platform) {}
        bool authenticated() const override;

    private:
        const ScriptedSocialPlatform& _platform;
    };

    LocalUser _user;
    bool _hasLocalUser = true;
    int _authenticatedFromFrame = 0;
    std::optional<Progress> _player = Progress{};
    std::optional<Descriptions> _descriptions = Descriptions{};
    std::map<std::string, bool> _answers;
    std::vector<Report> _reports;
    int _achievementLoads = 0;
    int _descriptionLoads = 0;
};

}  // namespace Social
