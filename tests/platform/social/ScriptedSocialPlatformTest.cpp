// The scripted game platform: its local user signing in after a number of frames, its
// loads answering what was scripted, and reports accepted or refused per id.

#include "platform/social/ScriptedSocialPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace {

using Social::ISocialPlatform;
using Social::ScriptedSocialPlatform;

class ScriptedSocialPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override {
        // The active platform is static and may hold a share of this test's platform; without this
        // it would carry over into the next test.
        ISocialPlatform::SetActive(nullptr);
        Engine::Runtime::Reset();
    }
    std::shared_ptr<ScriptedSocialPlatform> platform = std::make_shared<ScriptedSocialPlatform>();
};

TEST_F(ScriptedSocialPlatformTest, TheLocalUserIsAuthenticatedFromTheNthFrameOnAndCanBeAbsent) {
    // Without a script the local user counts as signed in from the start.
    EXPECT_TRUE(platform->localUser()->authenticated());
    platform->AuthenticateAfterFrames(2);
    std::vector<bool> seen;
    for (int frame = 0; frame < 3; ++frame) {
        // Read before the frame runs: the first two reads see 0 and 1 finished frames and give
        // false, the third sees 2 and gives true.
        seen.push_back(platform->localUser()->authenticated());
        Engine::Runtime::RunFrame();
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
    // An absent user is a null pointer, not a user who is signed out.
    platform->SetHasLocalUser(false);
    EXPECT_EQ(platform->localUser(), nullptr);

    // Making a platform does not activate it; that takes an explicit SetActive.
    EXPECT_EQ(ISocialPlatform::Active(), nullptr);
    ISocialPlatform::SetActive(platform);
    EXPECT_EQ(ISocialPlatform::Active(), platform);
}

TEST_F(ScriptedSocialPlatformTest, LoadsAnswerTheScriptAndReportsAreAcceptedOrRefusedPerId) {
    // Empty lists until scripted; none when scripted so.
    std::optional<ISocialPlatform::Achievements> achievements;
    std::optional<ISocialPlatform::Descriptions> descriptions;
    platform->LoadAchievements([&](auto answer) { achievements = std::move(answer); });
    platform->LoadAchievementDescriptions([&](auto answer) { descriptions = std::move(answer); });
    // The callbacks run inside the load calls, so the answers are there without running a frame.
    ASSERT_TRUE(achievements && descriptions);
    EXPECT_TRUE(achievements->empty() && descriptions->empty());
    platform->SetPlayerAchievements(std::nullopt);
    platform->SetDescriptions(std::nullopt);
    platform->LoadAchievements([&](auto answer) { achievements = std::move(answer); });
    platform->LoadAchievementDescriptions([&](auto answer) { descriptions = std::move(answer); });
    // Both held a list before the second load, so being empty now shows that the callbacks ran and
    // delivered no value.
    EXPECT_FALSE(achievements);
    EXPECT_FALSE(descriptions);
    // A load answered with nothing is counted like any other.
    EXPECT_EQ(platform->AchievementLoads(), 2);
    EXPECT_EQ(platform->DescriptionLoads(), 2);

    // The three ids cover the three cases: "a" has earlier progress of 40, "b" is scripted to be
    // refused, and "c" is unknown and accepted by default.
    platform->SetPlayerAchievements(ScriptedSocialPlatform::Progress{{"a", 40}});
    platform->SetReportAnswer("b", false);
    struct Case {
        std::string id;
        double percent;
        bool accepted;
    };
    for (const Case& c : {Case{"a", 60, true}, Case{"b", 100, false}, Case{"c", 10, true}}) {
        auto achievement = platform->CreateAchievement();
        achievement->setId(c.id);
        achievement->setPercentCompleted(c.percent);
        // Empty until the callback runs, so a report that was never answered cannot pass for a
        // refused one.
        std::optional<bool> answer;
        achievement->ReportProgress([&](bool accepted) { answer = accepted; });
        EXPECT_EQ(answer, c.accepted) << c.id;
    }
    // Refused reports are recorded too, in the order they were made.
    EXPECT_EQ(platform->Reports(), (std::vector<ScriptedSocialPlatform::Report>{{"a", 60, true}, {"b", 100, false}, {"c", 10, true}}));

    // Accepted reports are the player's progress on the next load.
    platform->LoadAchievements([&](auto answer) { achievements = std::move(answer); });
    ASSERT_TRUE(achievements);
    std::vector<std::pair<std::string, double>> progress;
    for (const auto& a : *achievements) progress.emplace_back(a->id(), a->percentCompleted());
    // "a" rises from 40 to 60, "c" is added at 10, and the refused "b" leaves no trace in the
    // progress.
    EXPECT_EQ(progress, (ScriptedSocialPlatform::Progress{{"a", 60}, {"c", 10}}));

    // An object that outlives its platform is refused.
    auto orphan = platform->CreateAchievement();
    // This test never made the platform active, so dropping the fixture's pointer ends it while
    // the achievement lives on. Its report must still be answered, with false, rather than reach
    // into the gone platform.
    platform.reset();
    std::optional<bool> answer;
    orphan->ReportProgress([&](bool accepted) { answer = accepted; });
    EXPECT_EQ(answer, false);
}

}  // namespace
