// Friend records of the social networks.

#include "framework/user/Friend.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/user/GameCenterFriend.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace {

using namespace Framework::User;

class PlainFriend : public Friend {
public:
    PlainFriend() = default;
    explicit PlainFriend(FriendOrigin origin) : Friend(origin) {}
    void InviteToPlay() override {}
};

TEST(Friend, ANewFriendIsSelectedAndNamesItsOriginInItsText) {
    PlainFriend unknown;
    EXPECT_TRUE(unknown.isSelected);
    EXPECT_EQ(unknown.SocialSource, FriendOrigin::Unknown);
    EXPECT_EQ(unknown.ToString(), "[Friend: FriendType=Unknown, Name=]");
    struct Case {
        FriendOrigin origin;
        std::string text;
    };
    for (const Case& c : {Case{FriendOrigin::Facebook, "[Friend: FriendType=Facebook, Name=Ann]"},
                          Case{FriendOrigin::GameCenter, "[Friend: FriendType=GameCenter, Name=Ann]"}}) {
        PlainFriend f(c.origin);
        f.Name = "Ann";
        EXPECT_EQ(f.ToString(), c.text);
    }
    EXPECT_EQ(static_cast<int>(FriendOrigin::GameCenter), 2);
}

TEST(Friend, AGameCenterFriendTakesTheProfilesIdNameAndImageAtOnce) {
    Engine::Runtime::Reset();
    Engine::Texture2D* image = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
    GameCenterFriend f({"G:1", "Bob", Engine::MakeHandle(image)});
    EXPECT_EQ(f.SocialSource, FriendOrigin::GameCenter);
    EXPECT_EQ(f.GameCenterId(), "G:1");
    EXPECT_EQ(f.Name, "Bob");
    EXPECT_EQ(f.friendID, "");
    EXPECT_TRUE(f.isSelected);
    EXPECT_EQ(f.ProfilePicture.Get(), image);
    f.InviteToPlay();
    EXPECT_EQ(f.ToString(), "[Friend: FriendType=GameCenter, Name=Bob]");
    Engine::Runtime::Reset();
}

}  // namespace
