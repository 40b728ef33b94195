#pragma once
// The device-specific part of switching achievements on.

namespace Framework::User {

class IAchievementPlatform {
public:
    virtual ~IAchievementPlatform() = default;
    virtual void Enable() = 0;
};

}  // namespace Framework::User
