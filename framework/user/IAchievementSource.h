#pragma once
// Where the achievements manager keeps its records between runs.

#include <memory>
#include <optional>
#include <vector>

#include "framework/user/Achievement.h"

namespace Framework::User {

class IAchievementSource {
public:
    using Records = std::vector<std::shared_ptr<Achievement>>;

    virtual ~IAchievementSource() = default;
    // The kept records; none when nothing is kept.
    virtual std::optional<Records> ReadAchievements() = 0;
    // Replaces what is kept with the records.
    virtual void WriteAchievements(const Records& records) = 0;
};

}  // namespace Framework::User
