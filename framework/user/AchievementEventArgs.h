#pragma once
// The arguments of the achievements manager's Unlocked event: which achievement, whether
// it is unlocked and whether the platform has accepted it.

#include <string>
#include <utility>

namespace Framework::User {

struct AchievementEventArgs {
    AchievementEventArgs(std::string id, bool unlocked, bool reported)
        : Id(std::move(id)), Unlocked(unlocked), Reported(reported) {}

    std::string Id;
    bool Unlocked = false;
    bool Reported = false;
};

}  // namespace Framework::User
