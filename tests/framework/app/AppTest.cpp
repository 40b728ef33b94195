// The gameplay exception's message, the crash-reporting hand-off (silent while crash
// reporting is off) and the play-mode fact.

#include <gtest/gtest.h>

#include "framework/app/AppVersion.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/GameplayException.h"
#include "platform/engine/Application.h"
#include "tests/core/LogFixture.h"

using namespace Framework;

namespace {

TEST(GameplayExceptionMessage, IsTheTitleAColonASpaceAndTheMessage) {
    const GameplayException e("GameObjectClonePool", "Recycle: _pool == null");
    EXPECT_STREQ(e.what(), "GameObjectClonePool: Recycle: _pool == null");
    EXPECT_EQ(e.TypeName(), "GameplayException");
    EXPECT_STREQ(GameplayException("", "").what(), ": ");
}

class CrashReporting : public LogTests::LogTest {
protected:
    void TearDown() override {
        CrashlyticsHelper::SetInitialized(false);
        LogTest::TearDown();
    }
};

TEST_F(CrashReporting, IsOffAtStartAndThenNeitherReportsNorLogs) {
    auto logger = InitializeWithRecorder();
    EXPECT_FALSE(CrashlyticsHelper::IsInitialized());
    CrashlyticsHelper::LogException(GameplayException("T", "lost"));
    EXPECT_EQ(logger->calls, 0);
    EXPECT_TRUE(logger->exceptions.empty());
}

TEST_F(CrashReporting, WhenOnWritesTheExceptionToTheFrameworkLog) {
    auto logger = InitializeWithRecorder();
    CrashlyticsHelper::SetInitialized(true);
    CrashlyticsHelper::LogException(GameplayException("T", "lost"));
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_NE(logger->entries[0].message.find("GameplayException: T: lost"), std::string::npos)
        << logger->entries[0].message;
}

TEST(PlayMode, IsAlwaysOnInABuildAndFollowsTheEngineInTheEditor) {
    struct Case {
        bool isEditor;
        bool isPlaying;
        bool expected;
    };
    for (const Case& c : {Case{false, true, true}, Case{false, false, true}, Case{true, true, true},
                          Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "editor " << c.isEditor << ", playing " << c.isPlaying);
        Engine::Application::SetIsEditor(c.isEditor);
        Engine::Application::SetIsPlaying(c.isPlaying);
        EXPECT_EQ(AppVersion::IsPlaying(), c.expected);
    }
    Engine::Runtime::Reset();
    EXPECT_TRUE(AppVersion::IsPlaying());
}

TEST(AppVersionEnvironment, IsProductionUntilTheProgramSetsAnother) {
    EXPECT_EQ(AppVersion::Environment(), "PROD");
    AppVersion::SetEnvironment("DEV");
    EXPECT_EQ(AppVersion::Environment(), "DEV");
    AppVersion::SetEnvironment(AppVersion::ProductionEnvironment);
    EXPECT_EQ(AppVersion::Environment(), "PROD");
}

}  // namespace
