/*
 * Checks the timers asset: which resource Instance loads and how long it keeps it, how a span is
 * written as text, and the values derived from the game timer and the fades. The flag, the
 * registered resources and the cached instance are shared by the whole process, so the fixture
 * clears them on both sides of each test. Tests register their own assets through Resource, and
 * must do so before the Instance call that should find them.
 */
#include "game/flow/assets/TimersDataAsset.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace {

using Game::TimersDataAsset;

class TimersDataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        TimersDataAsset::useFastTimers = false;
    }
    void TearDown() override {
        TimersDataAsset::useFastTimers = false;
        Engine::Runtime::Reset();
    }
    // Registers a newly created asset under the prefix Instance loads from, so each test decides
    // which of the two names can be found.
    static TimersDataAsset* Resource(const std::string& name) {
        auto* timers = Engine::AssetObject::Create<TimersDataAsset>();
        Engine::Resources::Register(std::string(TimersDataAsset::ResourcePrefix) + name, timers);
        return timers;
    }
};

TEST_F(TimersDataAssetTest, InstanceLoadsTheAssetTheFlagNamesAndKeepsIt) {
    TimersDataAsset* normal = Resource("Timers");
    TimersDataAsset* fast = Resource("FastTimers");
    TimersDataAsset::useFastTimers = true;
    EXPECT_EQ(TimersDataAsset::Instance(), fast);
    TimersDataAsset::useFastTimers = false;
    EXPECT_EQ(TimersDataAsset::Instance(), fast);  // cached for the run
    EXPECT_NE(normal, fast);

    Engine::Runtime::Reset();  // the cached asset is gone: the flag is read again
    // Both names are registered again, so only the flag, now false, decides which one is loaded.
    TimersDataAsset* again = Resource("Timers");
    Resource("FastTimers");
    EXPECT_EQ(TimersDataAsset::Instance(), again);
}

TEST_F(TimersDataAssetTest, AFailedLoadCachesNothing) {
    EXPECT_EQ(TimersDataAsset::Instance(), nullptr);
    // Failed loads count too: the second null result brings the counter to loads + 1, the first
    // success to loads + 2, and the last call adds nothing.
    const std::uint64_t loads = Engine::Resources::loadCount();
    EXPECT_EQ(TimersDataAsset::Instance(), nullptr);
    EXPECT_EQ(Engine::Resources::loadCount(), loads + 1);  // tried again
    TimersDataAsset* timers = Resource("Timers");
    EXPECT_EQ(TimersDataAsset::Instance(), timers);
    EXPECT_EQ(TimersDataAsset::Instance(), timers);
    EXPECT_EQ(Engine::Resources::loadCount(), loads + 2);  // then cached
}

// Whole hours are dropped: 3725 s is 62 min 5 s and gives 02:05. The sign is dropped as well, and
// fractions are cut, so 75.4 gives 01:15. Only a value within half a millisecond of the next
// second moves up, as 59.9996 does. NaN, the infinities and 1e13 give 00:00.
TEST(TimersDataAssetFormat, MinutesAndSecondsOfTheSpan) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float seconds;
        const char* expected;
    } cases[] = {
        {0, "00:00"},     {75.4f, "01:15"},    {61, "01:01"},      {3599, "59:59"}, {3600, "00:00"},
        {3725, "02:05"},  {59.9994f, "00:59"}, {59.9996f, "01:00"}, {-75, "01:15"}, {-0.4f, "00:00"},
        {nan, "00:00"},   {inf, "00:00"},      {-inf, "00:00"},     {1e13f, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimersDataAsset::GetTimerFormat(c.seconds), c.expected) << c.seconds;
}

TEST_F(TimersDataAssetTest, ElapsedRemainingAndTheSwitchDelay) {
    // The elapsed share stays within 0 and 1: 500 of 400 gives 1 and -5 gives 0. A duration of
    // zero must not end in a division: 0 of 0 gives 0, and 5 of 0 gives 1.
    const struct {
        float timer;
        float duration;
        float elapsed;
    } cases[] = {
        {100, 400, 0.25f}, {400, 400, 1}, {500, 400, 1}, {-5, 400, 0}, {0, 0, 0}, {5, 0, 1},
    };
    TimersDataAsset& timers = *Engine::AssetObject::Create<TimersDataAsset>();
    for (const auto& c : cases) {
        timers.currentGameTimer = c.timer;
        timers.gameDuration = c.duration;
        EXPECT_FLOAT_EQ(timers.GetElapsedGameTime(), c.elapsed) << c.timer << " of " << c.duration;
    }

    timers.gameDuration = 400;
    timers.currentGameTimer = 75.4f;
    // 400 - 75.4 leaves 324.6 s, which is 5 min 24 s once the fraction is cut.
    EXPECT_FLOAT_EQ(timers.GetRemaningTime(), 324.6f);
    EXPECT_EQ(timers.GetRemaningTimeFormat(), "05:24");
    EXPECT_EQ(timers.GetGameTimerFormat(), "01:15");

    EXPECT_NEAR(timers.safeSwitchTime(), 0.8f, 1e-6f);
    // The delay follows the fields as they are at the call: fades of 1 and 2 give 2.9, which is
    // 0.1 less than their sum.
    timers.fadeInTime = 1;
    timers.defaultFadeDuration = 2;
    EXPECT_NEAR(timers.safeSwitchTime(), 2.9f, 1e-6f);
}

}  // namespace
