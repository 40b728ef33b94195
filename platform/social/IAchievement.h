#pragma once
// The game platform's object for one of the player's achievements: its id, its completion
// (0 to 100) and the report of that completion to the platform's servers. Objects come from
// the platform (CreateAchievement, LoadAchievements); the answer of a report may come later,
// on the main thread.

#include <functional>
#include <string>

namespace Social {

class IAchievement {
public:
    virtual ~IAchievement() = default;

    virtual const std::string& id() const = 0;
    virtual void setId(std::string id) = 0;
    virtual double percentCompleted() const = 0;
    virtual void setPercentCompleted(double percent) = 0;
    // At least 100 percent.
    bool completed() const { return percentCompleted() >= 100; }

    // Sends the id and completion; the callback gets whether the platform accepted them.
    virtual void ReportProgress(std::function<void(bool accepted)> callback) = 0;
};

}  // namespace Social
