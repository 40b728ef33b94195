#pragma once
// A person from one of the player's social networks, shown with a name and a picture and
// possibly invited to play. Each network has its own kind (FacebookFriend, GameCenterFriend).
// The picture is a handle of an engine texture (none until it is loaded); the card is the
// window element that shows the friend, set by that window and never owned or called here.

#include <memory>
#include <string>

#include "framework/user/FriendOrigin.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::User {

class Friend {
public:
    virtual ~Friend() = default;

    FriendOrigin SocialSource = FriendOrigin::Unknown;
    Engine::Handle<Engine::Texture2D> ProfilePicture;
    std::string Name;
    std::string friendID;
    bool isSelected = true;
    std::weak_ptr<QuorWin::QRWElement> card;

    // "[Friend: FriendType=<origin name>, Name=<name>]".
    virtual std::string ToString() const;
    // Asks the friend's network to invite the friend.
    virtual void InviteToPlay() = 0;

protected:
    Friend() = default;
    explicit Friend(FriendOrigin origin) : SocialSource(origin) {}
};

}  // namespace Framework::User
