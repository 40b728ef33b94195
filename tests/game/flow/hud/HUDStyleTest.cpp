// The display's style file: the shipped one reads with its colours, curve and durations; a
// colour that is not one, a negative duration or scale, and a misspelt member are refused.

#include "game/flow/hud/HUDStyle.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flow/LockstepData.h"
#include "game/common/ClientData.h"
#include "platform/engine/Resources.h"
#include "tests/core/LogFixture.h"

namespace {

// Style texts go through the client data registry and are read back through HUDStyle::Instance.
// The readers are registered in SetUp, before a test hands over any data, and the runtime is reset
// before the log fixture closes.
class HUDStyleTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        Game::RegisterLockstepDataReaders();
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        LogTest::TearDown();
    }
};

TEST_F(HUDStyleTest, TheShippedStyleReads) {
    // At least one entry must register; the assertion stops the test before any value is read.
    ASSERT_GE(Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client"), 1);
    const Game::HUDStyle* style = Game::HUDStyle::Instance();
    ASSERT_NE(style, nullptr);
    // A colour channel is its byte divided by 255, so 43 becomes about 0.169.
    EXPECT_EQ(style->emergencyColor, Engine::Color(1, 43.0f / 255, 43.0f / 255, 1));
    EXPECT_FLOAT_EQ(style->hpRemap.Evaluate(0), 0);
    // Pins only the curve's start and that it ends above its middle, which leaves room for tuning
    // the points between.
    EXPECT_GT(style->hpRemap.Evaluate(1), style->hpRemap.Evaluate(0.5f));
    EXPECT_EQ(style->reviveSeconds, 5);
    EXPECT_GT(style->killTextClip, 0);
    EXPECT_FLOAT_EQ(style->eogPopInSeconds, 0.3f);
    EXPECT_FLOAT_EQ(style->eogCountUpSeconds, 2);
    EXPECT_FLOAT_EQ(style->eogStartScale, 0.5f);
}

TEST_F(HUDStyleTest, ABadColourANegativeDurationAndAMisspeltMemberAreRefused) {
    // Each text has a single bad member, so a refusal can only come from that one.
    const char* bad[] = {
        R"({"$class": "HUDStyle", "copColor": "blue-ish"})",
        R"({"$class": "HUDStyle", "popUpClip": -1})",
        R"({"$class": "HUDStyle", "eogStartScale": -0.5})",
        R"({"$class": "HUDStyle", "inmateColour": "#FFFFFF"})",
    };
    for (const char* text : bad) EXPECT_FALSE(Game::ClientData::RegisterText(text, "HUDStyle", "HUDStyle.json")) << text;
    // Registered under the same name as the refused texts, so a refusal must not block a later
    // good one. The last two digits are alpha: 80 in hex is 128, about 0.502.
    EXPECT_TRUE(Game::ClientData::RegisterText(R"({"$class": "HUDStyle", "copColor": "#0000FF80"})", "HUDStyle", "HUDStyle.json"));
    const Game::HUDStyle* style = Game::HUDStyle::Instance();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->copColor, Engine::Color(0, 0, 1, 128.0f / 255));
    EXPECT_EQ(style->inmateColor, Game::HUDStyleValues{}.inmateColor) << "a member left out keeps its default";
}

}  // namespace
