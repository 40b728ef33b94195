/*
 * Plays a game platform from scripted state. Loads build fresh achievement objects from the
 * player's progress, and a report made on such an object comes back through Accept, which records
 * it and updates the progress that the next load reads. Callbacks run before the call that took
 * them returns.
 */
#include "platform/social/ScriptedSocialPlatform.h"

#include "platform/engine/Time.h"

namespace Social {

namespace {

// A platform object; its reports go to the platform that made it while that one lives.
class ScriptedAchievement : public IAchievement {
public:
    explicit ScriptedAchievement(std::weak_ptr<ScriptedSocialPlatform> platform) : _platform(std::move(platform)) {}

    const std::string& id() const override { return _id; }
    void setId(std::string id) override { _id = std::move(id); }
    double percentCompleted() const override { return _percent; }
    void setPercentCompleted(double percent) override { _percent = percent; }
    void ReportProgress(std::function<void(bool)> callback) override {
        // The lock keeps the platform alive for the whole report. Once the platform is gone, the
        // report answers false and is recorded nowhere.
        const std::shared_ptr<ScriptedSocialPlatform> platform = _platform.lock();
        const bool accepted = platform != nullptr && platform->Accept(_id, _percent);
        if (callback) callback(accepted);
    }

private:
    std::weak_ptr<ScriptedSocialPlatform> _platform;
    std::string _id;
    double _percent = 0;
};

}  // namespace

// The user only stores the reference here, so it does not matter that the members after it are not
// built yet.
ScriptedSocialPlatform::ScriptedSocialPlatform() : _user(*this) {}

void ScriptedSocialPlatform::AuthenticateAfterFrames(int frames) {
    // Called at frame 10 with 3, this gives 13, the first frame on which the user counts as signed
    // in.
    _authenticatedFromFrame = Engine::Time::frameCount() + frames;
}

bool ScriptedSocialPlatform::LocalUser::authenticated() const {
    return Engine::Time::frameCount() >= _platform._authenticatedFromFrame;
}

ILocalUser* ScriptedSocialPlatform::localUser() { return _hasLocalUser ? &_user : nullptr; }

void ScriptedSocialPlatform::LoadAchievements(std::function<void(std::optional<Achievements>)> callback) {
    ++_achievementLoads;
    std::optional<Achievements> answer;
    // No progress list leaves the answer as none, while an empty list answers an empty vector.
    if (_player) {
        answer.emplace();
        for (const auto& [id, percent] : *_player) {
            std::shared_ptr<IAchievement> achievement = CreateAchievement();
            achievement->setId(id);
            achievement->setPercentCompleted(percent);
            answer->push_back(std::move(achievement));
        }
    }
    if (callback) callback(std::move(answer));
}

void ScriptedSocialPlatform::LoadAchievementDescriptions(std::function<void(std::optional<Descriptions>)> callback) {
    ++_descriptionLoads;
    if (callback) callback(_descriptions);
}

std::shared_ptr<IAchievement> ScriptedSocialPlatform::CreateAchievement() {
    // The weak pointer is empty unless a shared_ptr owns the platform, and reports of an object
    // made without one are refused.
    return std::make_shared<ScriptedAchievement>(weak_from_this());
}

bool ScriptedSocialPlatform::Accept(const std::string& id, double percent) {
    const auto answer = _answers.find(id);
    const bool accepted = answer == _answers.end() || answer->second;
    // Recorded before the refusal returns, so refused reports show up in Reports too.
    _reports.push_back({id, percent, accepted});
    if (!accepted) return false;
    // An accepted report creates the list when it was scripted to be none, so later loads do
    // answer.
    if (!_player) _player.emplace();
    for (auto& [known, progress] : *_player) {
        if (known == id) {
            // The latest report wins even when it is lower: 40 after 60 leaves 40.
            progress = percent;
            return true;
        }
    }
    _player->emplace_back(id, percent);
    return true;
}

}  // namespace Social
