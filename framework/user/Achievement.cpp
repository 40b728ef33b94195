/*
 * Keeps an achievement's id and completion locally and mirrors them onto an optional platform
 * object. The constructor copies from the platform object into the record while
 * SetSocialAchievement copies the other way, so the choice between them decides whose values
 * survive. ReportProgress sends what was mirrored and marks the record when the answer comes.
 */
#include "framework/user/Achievement.h"

#include <algorithm>
#include <utility>

namespace Framework::User {

Achievement::Achievement(std::shared_ptr<Social::IAchievement> platformAchievement)
    : _socialAchievement(std::move(platformAchievement)) {
    if (!_socialAchievement) return;
    _id = _socialAchievement->id();
    _percentCompleted = _socialAchievement->percentCompleted();
}

void Achievement::SetId(std::optional<std::string> id) {
    _id = std::move(id);
    if (_socialAchievement) _socialAchievement->setId(_id.value_or(""));
}

void Achievement::SetPercentCompleted(double value) {
    // Clamped before it is stored and mirrored, so 130 becomes 100 and Completed() holds, and -5
    // becomes 0.
    _percentCompleted = std::clamp(value, 0.0, 100.0);
    if (_socialAchievement) _socialAchievement->setPercentCompleted(_percentCompleted);
    Reported = false;
}

void Achievement::SetSocialAchievement(std::shared_ptr<Social::IAchievement> platformAchievement) {
    _socialAchievement = std::move(platformAchievement);
    if (!_socialAchievement) return;
    _socialAchievement->setId(_id.value_or(""));
    _socialAchievement->setPercentCompleted(_percentCompleted);
}

void Achievement::ReportProgress(std::function<void(bool)> callback) {
    if (!_socialAchievement) {
        if (callback) callback(true);
        return;
    }
    // A shared record is reached through a weak pointer, so an answer after it was dropped
    // touches nothing.
    const std::weak_ptr<Achievement> shared = weak_from_this();
    // Noted before the call, because in the answer an expired pointer could mean a dropped shared
    // record or one that was never shared, and only the second may be reached through this.
    const bool owned = !shared.expired();
    _socialAchievement->ReportProgress([this, shared, owned, callback = std::move(callback)](bool success) {
        const std::shared_ptr<Achievement> self = shared.lock();
        Achievement* record = owned ? self.get() : this;
        // Set before the callback runs, so the callback already sees the new state.
        if (success && record != nullptr) record->Reported = true;
        if (callback) callback(success);
    });
}

}  // namespace Framework::User

namespace Framework::User {

void Achievement::Reflect(TypeBuilder<Achievement>& t) {
    // SetPercentCompleted clears Reported, so whatever fills a record through these members must
    // set Reported after PercentCompleted.
    t.Name("Framework.User", "Achievement")
        .Sealed()
        .Constructor<>()
        .Property("Id", &Achievement::Id, &Achievement::SetId)
        .Property("PercentCompleted", &Achievement::PercentCompleted, &Achievement::SetPercentCompleted)
        .Field("Reported", &Achievement::Reported);
}

}  // namespace Framework::User

CELLBLOCK_INSTANTIATE_TYPE(::Framework::User::Achievement)
