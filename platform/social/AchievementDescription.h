#pragma once
// What the game platform tells about one achievement it knows: its id and its texts.

#include <string>

namespace Social {

struct AchievementDescription {
    std::string id;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int points = 0;
};

}  // namespace Social
