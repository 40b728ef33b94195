/*
 * Checks the quality level against the list of level names, the refusal of indices outside that
 * list, and the defaults that Runtime::Reset brings back.
 */
#include "platform/engine/QualitySettings.h"

#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {

TEST(QualitySettingsTest, LevelsSwitchesAndTheReset) {
    // This test has no fixture, so it resets the shared state itself before reading the defaults.
    Runtime::Reset();
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::switchCount(), 1);
    EXPECT_THROW(QualitySettings::SetQualityLevel(3), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::SetQualityLevel(-1), Base::ArgumentOutOfRangeException);
    // The level moves from 0 to 1, the last index of the two new names, as 2 was for the three
    // defaults.
    QualitySettings::SetNames({"Fast", "Fancy"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    Runtime::Reset();
    EXPECT_EQ(QualitySettings::names().size(), 3u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::switchCount(), 0);
}

}  // namespace
}  // namespace Engine
