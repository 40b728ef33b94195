// The game's shared state and properties, the fixed answers of the platform stubs and the
// memory test.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/app/BugsnagHelper.h"
#include "framework/app/GameApplication.h"
#include "framework/app/HockeyAppHelper.h"
#include "framework/app/HooksTracker.h"
#include "framework/app/KeychainiOS.h"
#include "framework/app/MemoryHelper.h"
#include "framework/app/MessageHandler.h"
#include "framework/app/NativeFileManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoryManager.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;

namespace {

TEST(GameApplicationTest, EveryAssignmentRaisesItsEventEvenOfTheSameValue) {
    GameApplication* app = GameApplication::Instance();
    EXPECT_EQ(app, GameApplication::Instance());
    int games = 0;
    int loadings = 0;
    const auto onGame = app->GameStateChanged.Add([&](GameApplication* sender, const EventArgs&) {
        EXPECT_EQ(sender, app);
        ++games;
    });
    const auto onLoading = app->LoadingStateChanged.Add([&](GameApplication*, const EventArgs&) { ++loadings; });
    app->SetGameState(GameState::Playing);
    app->SetGameState(GameState::Playing);
    app->SetLoadingState(LoadingState::PreparingLevel);
    EXPECT_EQ(games, 2);
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(app->gameState(), GameState::Playing);
    EXPECT_EQ(app->loadingState(), LoadingState::PreparingLevel);
    app->GameStateChanged.Remove(onGame);
    app->LoadingStateChanged.Remove(onLoading);
    app->SetGameState(GameState::Start);
    app->SetLoadingState(LoadingState::SearchingPatch);
    EXPECT_EQ(games, 2);
}

TEST(GameApplicationTest, PropertiesAreTypedAndAnEmptyValueReadsAsTheDefault) {
    GameApplication* app = GameApplication::Instance();
    EXPECT_EQ(app->GetProperty<int>("never set"), 0);
    app->SetProperty<int>("level", 7);
    app->SetProperty<std::string>("name", "yard");
    app->SetProperty<std::optional<int>>("empty", std::nullopt);
    app->SetProperty<std::shared_ptr<std::string>>("none", nullptr);
    EXPECT_EQ(app->GetProperty<int>("level"), 7);
    EXPECT_EQ(app->GetProperty<std::string>("name"), "yard");
    EXPECT_EQ(app->GetProperty<int>("empty"), 0);
    EXPECT_EQ(app->GetProperty<std::shared_ptr<std::string>>("none"), nullptr);
    EXPECT_THROW(app->GetProperty<int>("name"), Base::InvalidCastException);
    app->SetProperty<int>("level", 8);
    EXPECT_EQ(app->GetProperty<int>("level"), 8);
}

TEST(PlatformStubsTest, AnswerTheirFixedValues) {
    EXPECT_EQ(HockeyAppHelper::VersionCode(), "");
    EXPECT_EQ(HockeyAppHelper::SdkVersion(), "Not available");
    EXPECT_EQ(HockeyAppHelper::SdkName(), "Not available");
    EXPECT_EQ(KeychainiOS::StoredPlayerId(), "");
    EXPECT_FALSE(KeychainiOS::StorePlayerId("p1"));
    EXPECT_FALSE(KeychainiOS::DeletePlayerId("p1"));
    EXPECT_FALSE(MessageHandler::HasReceivedCustomMessages());
    EXPECT_TRUE(NativeFileManager::ExcludeFromCloudBackup("/any/where"));
    HockeyAppHelper::ShowFeedBackInterface();
    HooksTracker::StartTracking("c", "m", nullptr);
    HooksTracker::StopTracking("c", "m", nullptr);
}

class MemoryTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void TearDown() override {
        memory->ReleaseMemoryTest(false);
        UpdateLoopTest::TearDown();
    }
    MemoryHelper* memory = MemoryHelper::Instance();
};

TEST_F(MemoryTest, GrowsOnlyByPositiveSizesAndReleasesEverything) {
    memory->ReleaseMemoryTest(false);
    for (std::int64_t size : {0, -5}) memory->GrowMemoryTest(size);
    EXPECT_EQ(memory->GetMemoryTestSize(), 0);
    memory->GrowMemoryTest(1000);
    memory->GrowMemoryTest(1000);
    EXPECT_EQ(memory->GetMemoryTestSize(), 2000);
    const int collects = Engine::MemoryManager::collectCount();
    memory->ReleaseMemoryTest(false);
    EXPECT_EQ(memory->GetMemoryTestSize(), 0);
    EXPECT_EQ(Engine::MemoryManager::collectCount(), collects);
    memory->GrowMemoryTest(10);
    memory->ReleaseMemoryTest(true);
    EXPECT_EQ(memory->GetMemoryTestSize(), 0);
    EXPECT_EQ(Engine::MemoryManager::collectCount(), collects + 1);
}

TEST_F(MemoryTest, ScheduledGrowthAddsItsShareAtEveryStep) {
    memory->ReleaseMemoryTest(false);
    memory->ScheduleMemoryTestGrowth(100, 4);  // 25 bytes every quarter second: one frame here
    EXPECT_EQ(memory->GetMemoryTestSize(), 0);
    Frame();
    const std::int64_t first = memory->GetMemoryTestSize();
    Frames(3);
    EXPECT_EQ(memory->GetMemoryTestSize(), first + 75);
    memory->ScheduleMemoryTestGrowth(100, 0);
    EXPECT_EQ(LoggedWith("Cannot grow the memory test at 0 steps per second"), 1);
}

}  // namespace
