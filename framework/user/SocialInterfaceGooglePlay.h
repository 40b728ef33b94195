#pragma once
// The Google Play account: only its linked profile id is its own, kept in the user record's
// GooglePlayLinkedIdentity (in memory while there is no record); all else is the base's, so
// it never connects. Signing in and out and the profile window do nothing; nobody is a
// Google friend. Log category "googleplay".

#include <string>
#include <utility>

#include "framework/user/SocialInterface.h"

namespace Framework::User {

class SocialInterfaceGooglePlay : public SocialInterface {
public:
    static constexpr const char* LogId = "googleplay";

    // The login names this provider "google".
    explicit SocialInterfaceGooglePlay(std::string name = "google") : SocialInterface(std::move(name)) {}

    std::string LinkedIdentityProfileId() override;
    void SetLinkedIdentityProfileId(const std::string& profileId) override;

    void SignIn() {}
    void SignOut() {}
    void ShowGoogleProfileUI(const std::string& googleId) { (void)googleId; }
    bool IsGoogleFriend(const std::string& googleId) {
        (void)googleId;
        return false;
    }
};

}  // namespace Framework::User
