#pragma once
// A friend from a user profile of the engine's social platform: its id, user name and image
// (kept as the picture at once; nothing is downloaded). Inviting does nothing.

#include <string>

#include "framework/user/Friend.h"

namespace Framework::User {

class GameCenterFriend final : public Friend {
public:
    // The platform's user profile, as this friend takes it.
    struct Profile {
        std::string id;
        std::string userName;
        Engine::Handle<Engine::Texture2D> image;
    };

    explicit GameCenterFriend(const Profile& profile)
        : Friend(FriendOrigin::GameCenter), _gameCenterId(profile.id) {
        ProfilePicture = profile.image;
        Name = profile.userName;
    }

    const std::string& GameCenterId() const { return _gameCenterId; }
    void InviteToPlay() override {}

private:
    std::string _gameCenterId;
};

}  // namespace Framework::User
