#pragma once
// Android's part of switching achievements on: nothing beyond the engine's game platform.

#include "framework/user/IAchievementPlatform.h"

namespace Framework::User {

class AndroidAchievementPlatform : public IAchievementPlatform {
public:
    void Enable() override {}
};

}  // namespace Framework::User
