#pragma once
// One of the player's achievements as the achievements manager keeps it and writes it to
// "achievements.dat": the platform's achievement id, the completion (clamped to 0-100),
// whether the platform accepted the current completion, and, when there is one, the game
// platform's object for it (never written).
//
// The record and its platform object agree: setting the id or the completion passes it on,
// and taking a platform object gives it the record's id and completion. Setting the
// completion clears Reported; a report the platform accepts sets it. A record without a
// platform object counts its reports as accepted but stays unreported.
//
// A report's answer may come later; a record held by a shared pointer may be dropped
// meanwhile (the answer then only reaches the callback), any other must outlive it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "platform/social/IAchievement.h"

namespace Framework::User {

class Achievement final : public std::enable_shared_from_this<Achievement> {
public:
    Achievement() = default;
    // The id and completion of the platform's object, which the record keeps.
    explicit Achievement(std::shared_ptr<Social::IAchievement> platformAchievement);

    const std::optional<std::string>& Id() const { return _id; }
    void SetId(std::optional<std::string> id);
    double PercentCompleted() const { return _percentCompleted; }
    void SetPercentCompleted(double value);
    bool Completed() const { return _percentCompleted >= 100; }
    const std::shared_ptr<Social::IAchievement>& SocialAchievement() const { return _socialAchievement; }
    void SetSocialAchievement(std::shared_ptr<Social::IAchievement> platformAchievement);

    // Reports the completion through the platform object; the callback gets the platform's
    // answer (true at once without a platform object).
    void ReportProgress(std::function<void(bool success)> callback);

    bool Reported = false;

    static void Reflect(TypeBuilder<Achievement>& t);

private:
    std::optional<std::string> _id;
    double _percentCompleted = 0;
    std::shared_ptr<Social::IAchievement> _socialAchievement;
};

}  // namespace Framework::User

CELLBLOCK_EXTERN_TYPE(::Framework::User::Achievement)
