// Push messaging without a linked service: the player id kept from its callback, and the
// service that is not built in logging its error on every start.

#include <gtest/gtest.h>

#include "framework/app/OneSignalHelper.h"
#include "framework/app/PushNotifHelper.h"
#include "framework/app/PushWooshHelper.h"
#include "platform/engine/GameObject.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;

namespace {

class PushHelpersTest : public UpdateLoopTests::UpdateLoopTest {};

TEST_F(PushHelpersTest, PlayerIdIsTheLastOneReceived) {
    EXPECT_EQ(OneSignalHelper::PlayerId(), std::nullopt);
    OneSignalHelper::Initialize(*probe->gameObject());
    EXPECT_TRUE(OneSignalHelper::isInitialized);
    OneSignalHelper::OnPlayerIdReceived("p1", "token");
    OneSignalHelper::OnPlayerIdReceived("p2", "token");
    EXPECT_EQ(OneSignalHelper::PlayerId(), "p2");
    EXPECT_EQ(LoggedWith("PlayerId: p2"), 1);
    EXPECT_EQ(LoggedWith("token"), 0);
}

TEST_F(PushHelpersTest, OnlyTheServiceNotBuiltInLogsItsErrorOnEveryStart) {
    PushNotifHelper::Initialize(*probe->gameObject());
    PushWooshHelper::Initialize(*probe->gameObject());
    PushWooshHelper::Initialize(*probe->gameObject());
    EXPECT_EQ(LoggedWith("USE_PUSHWOOSH isn't defined"), 2);
    EXPECT_EQ(logger->Messages().size(), 2u);
}

}  // namespace
