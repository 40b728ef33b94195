#pragma once
// The Game Center account: only its linked profile id is its own, kept in the user record's
// GameCenterLinkedIdentity (in memory while there is no record); all else is the base's, so
// it never connects. Log category "gamecenter".

#include <string>
#include <utility>

#include "framework/user/SocialInterface.h"

namespace Framework::User {

class SocialInterfaceGameCenter : public SocialInterface {
public:
    static constexpr const char* LogId = "gamecenter";

    explicit SocialInterfaceGameCenter(std::string name = LogId) : SocialInterface(std::move(name)) {}

    std::string LinkedIdentityProfileId() override;
    void SetLinkedIdentityProfileId(const std::string& profileId) override;
};

}  // namespace Framework::User
