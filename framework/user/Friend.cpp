/*
 * Turns friends and their origins into text for display, with "Unknown" for any value outside the
 * named networks.
 */
#include "framework/user/Friend.h"

#include "platform/base/Format.h"

namespace Framework::User {

std::string ToString(FriendOrigin origin) {
    switch (origin) {
        case FriendOrigin::Facebook: return "Facebook";
        case FriendOrigin::GameCenter: return "GameCenter";
        case FriendOrigin::Unknown: break;
    }
    return "Unknown";
}

std::string Friend::ToString() const {
    // The User:: prefix is needed because the member ToString hides the free function here.
    return Base::FormatV("[Friend: FriendType={0}, Name={1}]", User::ToString(SocialSource), Name);
}

}  // namespace Framework::User
