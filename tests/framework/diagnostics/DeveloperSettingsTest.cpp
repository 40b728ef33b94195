/*
 * Checks that developer switches can be turned on only outside a shipping build. The setters take
 * the build flag as an argument, so one binary covers both kinds of build. The switches are static
 * state, which the fixture resets after each test.
 */
#include "framework/diagnostics/DeveloperSettings.h"
#include <gtest/gtest.h>
#include "tests/core/util/LogCapture.h"

namespace {

using Framework::Diagnostics::DeveloperSettings;

struct SwitchCase {
    const char* name;
    // Takes the wanted value, then the shipping flag, and returns whether the request was
    // accepted. Default arguments do not apply through a function pointer, so both are passed.
    bool (*set)(bool, bool);
    bool (*get)();
};

const SwitchCase kSwitches[] = {
    {"cloudDebugFunctions", &DeveloperSettings::SetCloudDebugFunctions, &DeveloperSettings::cloudDebugFunctions},
    {"remoteChannel", &DeveloperSettings::SetRemoteChannel, &DeveloperSettings::remoteChannel},
};

class DeveloperSettingsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early with a switch still on.
    void TearDown() override { DeveloperSettings::Reset(); }
};

TEST_F(DeveloperSettingsTest, SwitchesAreOffUntilTurnedOnAndAShippingBuildRefusesThem) {
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.get());

        EXPECT_TRUE(c.set(true, false));
        EXPECT_TRUE(c.get());
        EXPECT_TRUE(c.set(false, false));
        EXPECT_FALSE(c.get());

        // In a shipping build turning on is an error and leaves the switch off, even one that
        // was on; turning off is always allowed.
        EXPECT_TRUE(c.set(true, false));
        // Capture starts after the accepted calls, so the one line counted belongs to the refusal.
        UtilTest::LogCapture log;
        EXPECT_FALSE(c.set(true, true));
        EXPECT_FALSE(c.get());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, Framework::LogSeverity::Error);
        EXPECT_NE(log.lines[0].text.find(c.name), std::string::npos);
        EXPECT_TRUE(c.set(false, true));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(DeveloperSettingsTest, TheBuildsOwnFlagIsTheDefaultArgument) {
    // Comparing with the negated flag makes the test hold in either kind of build.
    EXPECT_EQ(DeveloperSettings::SetRemoteChannel(true), !DeveloperSettings::kShippingBuild);
    EXPECT_EQ(DeveloperSettings::remoteChannel(), !DeveloperSettings::kShippingBuild);
}

}  // namespace
