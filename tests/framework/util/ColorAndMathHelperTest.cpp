// Colour texts and records to colours, vector and screen conversions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "framework/util/ColorHelper.h"
#include "framework/util/MathHelper.h"
#include "platform/engine/Screen.h"

using Engine::Color;
using Engine::Color32;
using Framework::ColorHelper;
using Framework::MathHelper;

namespace {

struct Rgba {
    int R, G, B, A;
};

TEST(ColorHelperTest, ColourTextsAreReadWithOrWithoutTheirPrefix) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Color red(1, 0, 0, 1);
    for (const Case c : {Case{"0xff0000", red}, Case{"ff0000", red}, Case{"#FF0000", red}, Case{"0x0x", Color::white()},
                         Case{"0XFF0000", Color::white()}, Case{"not a colour", Color::white()},
                         Case{"", Color::clear()}, Case{"f00", red}, Case{"0xff000000", Color(1, 0, 0, 0)}})
        EXPECT_EQ(ColorHelper::ToColor(c.text), c.expected) << c.text;
}

TEST(ColorHelperTest, RecordsAreDividedBy255AndAnAbsentOneIsWhite) {
    const Rgba record{255, 51, 0, 102};
    EXPECT_EQ(Color32(ColorHelper::ToColor(&record)), Color32(255, 51, 0, 102));
    EXPECT_FLOAT_EQ(ColorHelper::ToColor(&record).g, 0.2f);
    EXPECT_EQ(ColorHelper::ToColor(static_cast<const Rgba*>(nullptr)), Color::white());
    EXPECT_EQ(ColorHelper::ToColor(std::shared_ptr<Rgba>()), Color::white());
}

TEST(MathHelperTest, ScreenPositionsAreDividedByTheWidthOnBothAxes) {
    Engine::Screen::SetSize(1080, 1920);
    const Engine::Vector2 p = MathHelper::ToScreenPos({540, 960});
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_NEAR(p.y, 0.8889f, 1e-4f);
    Engine::Screen::SetSize(1920, 1080);
    EXPECT_EQ(MathHelper::AsVector2({1, 2, 3}), Engine::Vector2(1, 2));
    EXPECT_EQ(MathHelper::AsVector3({1, 2}), Engine::Vector3(1, 2, 0));
}

TEST(MathHelperTest, ClampKeepsTheValueInsideTheRangeAndGivesMinForNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value, min, max, expected;
    } cases[] = {
        {0.5f, 0, 1, 0.5f}, {-0.1f, 0, 1, 0},  {1.5f, 0, 1, 1}, {0, 0, 1, 0},
        {1, 0, 1, 1},       {nan, 0.25f, 1, 0.25f}, {inf, 0, 1, 1}, {-inf, 0, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MathHelper::Clamp(c.value, c.min, c.max), c.expected) << c.value;
}

}  // namespace
