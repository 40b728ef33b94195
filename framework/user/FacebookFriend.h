#pragma once
// A friend from the social network's friend list: its id (also its friendID) and the
// address of its profile picture, which it downloads itself.
//
// DownloadProfilePicture calls the callback once: when the picture arrives (it becomes
// ProfilePicture; none after a failed download), at once when the friend has no picture
// address, or after PictureTimeout seconds of real time when the download has not answered
// (a picture arriving later is still kept, without a second call). A picture that arrives
// for an address the friend no longer has is ignored. Inviting does nothing. Main thread
// only; answers that arrive after the friend is gone are dropped.

#include <functional>
#include <memory>
#include <string>

#include "framework/user/Friend.h"

namespace Framework::User {

class FacebookFriend final : public Friend {
public:
    using PictureCallback = std::function<void(FacebookFriend&)>;

    // Seconds a picture download may take before the friend reports without it (a setting).
    static inline float PictureTimeout = 30.0f;

    FacebookFriend() : Friend(FriendOrigin::Facebook) {}
    ~FacebookFriend() override { *_alive = false; }

    std::string FacebookId;
    std::string FacebookPictureUrl;

    void DownloadProfilePicture(PictureCallback callback);
    void InviteToPlay() override {}

private:
    // Calls the held callback once and drops it.
    void Report();

    PictureCallback _callback;
    // Counts the downloads asked, so a time-out ends only its own.
    int _downloads = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Framework::User
