// Conversions and formatting: padded and grouped numbers, vector texts, and the screen,
// viewport and layout coordinates.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "platform/base/Culture.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

using namespace UIUtilsTesting;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Checks the UIUtils functions that turn numbers, texts and coordinates into other forms, mostly
// through tables of inputs and expected results. The UIUtilsFormat cases run without a fixture, as
// they depend on neither window manager nor screen size. The coordinate cases use this class,
// whose 1000 x 2000 layout over a 500 x 1000 screen makes one pixel two layout units on both axes.
// The last cases cover the debug ids of tweens and calls to the same functions from a script.
class UIUtilsConversionsTest : public UIUtilsFixture {
protected:
    void SetUp() override {
        UIUtilsFixture::SetUp();
        // Set after the base SetUp, so that nothing done there can replace these sizes.
        QRWWindowManager::Instance()->SetLayoutSize({1000, 2000});
        Engine::Screen::SetSize(500, 1000);
    }
};

void ExpectVector3(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// The digit count is a minimum width that includes the sign: -5 with 3 gives "-05", one sign and
// two digits, while 1234 with 3 is not cut. INT_MIN with 12 is the sign, one zero and ten digits;
// its magnitude does not fit an int, so it cannot simply be negated as one.
TEST(UIUtilsFormat, NumbersWithZerosPutTheSignFirstAndCountIt) {
    struct Case {
        int i;
        int digits;
        std::string text;
    };
    const std::vector<Case> cases = {{7, 3, "007"},   {1234, 3, "1234"},  {-5, 3, "-05"},
                                     {-5, 1, "-5"},   {0, 0, "0"},        {0, 2, "00"},
                                     {42, -1, "42"},  {-123, 4, "-123"},  {INT_MIN, 12, "-02147483648"}};
    for (const Case& c : cases) EXPECT_EQ(UIUtils::FormatNumberWithZeros(c.i, c.digits), c.text) << c.i << " " << c.digits;
}

// 999.5 rounds up to 1000 and so gains a group, and -0.4 rounds to "0" without a sign. 123456789
// keeps seven significant digits, 1234568, and zeros fill the rest, giving "123 456 800".
TEST(UIUtilsFormat, BigNumbersAreWholeWithSpaceGroupsAndAFloatsSevenDigits) {
    struct Case {
        float number;
        std::string text;
    };
    const std::vector<Case> cases = {{1234567, "1 234 567"},     {0.4f, "0"},         {-0.4f, "0"},
                                     {-1500, "-1 500"},          {999.5f, "1 000"},   {12, "12"},
                                     {123456789.0f, "123 456 800"}, {1e10f, "10 000 000 000"}};
    for (const Case& c : cases) EXPECT_EQ(UIUtils::FormatBigNumber(c.number), c.text) << c.number;
    // The groups are the function's own, whatever the current culture.
    Base::CurrentCultureScope comma(Base::Culture("de-DE", {.decimalSeparator = ",", .groupSeparator = "."}, {}));
    // Grouping by the active culture would give "1.234.567" here.
    EXPECT_EQ(UIUtils::FormatBigNumber(1234567), "1 234 567");
}

TEST(UIUtilsFormat, VectorTextsWithOrWithoutBracketsAndTheirFailures) {
    struct Case {
        std::string text;
        std::optional<Vector3> vector;
    };
    // Three readable numbers are required: a fourth part is ignored, but a missing, empty or
    // non-numeric one gives no vector. Blanks around a number are allowed, and brackets must come
    // as a pair.
    const std::vector<Case> cases = {{"(1.5, 2, -3)", Vector3(1.5f, 2, -3)},
                                     {"1,2,3", Vector3(1, 2, 3)},
                                     {" 4 ,5, 6 ", Vector3(4, 5, 6)},
                                     {"(1, 2, 3, 9)", Vector3(1, 2, 3)},
                                     {"(1, 2)", std::nullopt},
                                     {"1,x,3", std::nullopt},
                                     {"1,2,", std::nullopt},
                                     {"", std::nullopt},
                                     {"(1, 2, 3", std::nullopt}};
    for (const Case& c : cases) {
        const std::optional<Vector3> v = UIUtils::StringToVector3(c.text);
        // An ASSERT, because the next line dereferences both optionals once the result has a
        // value.
        ASSERT_EQ(v.has_value(), c.vector.has_value()) << c.text;
        if (v) ExpectVector3(*v, *c.vector, c.text);
    }
    // The engine's text form of a vector reads back.
    ExpectVector3(UIUtils::StringToVector3("(1.0, 2.0, 3.0)").value(), Vector3(1, 2, 3), "engine text");
}

TEST(UIUtilsFormat, RunScriptWrapsTheStatementsInAFunction) {
    // Empty input still yields both line breaks, so the statements take up the second line in
    // either case.
    EXPECT_EQ(UIUtils::GetRunScript(""), "void runScript(){\n\n}");
    EXPECT_EQ(UIUtils::GetRunScript("a = 1;"), "void runScript(){\na = 1;\n}");
    EXPECT_FLOAT_EQ(UIUtils::Deg2Rad(), 0.017453292f);
}

TEST_F(UIUtilsConversionsTest, ScreenAndViewportPointsMapOntoTheLayout) {
    // A 1000 x 2000 layout on a 500 x 1000 pixel screen.
    ExpectVector3(UIUtils::ConvertViewportToUI(Vector3(0, 0, 5), true), Vector3(-500, 1000, 5), "top left");
    ExpectVector3(UIUtils::ConvertViewportToUI(Vector3(0, 0, 5)), Vector3(-500, -1000, 5), "bottom left");
    // The viewport runs from 0 to 1 and the layout has its origin in the centre: (0.75 - 0.5) *
    // 1000 is 250 and (0.25 - 0.5) * 2000 is -500. z passes through unchanged. The true flag above
    // counts y from the top instead, so y = 0 becomes 1000.
    ExpectVector3(UIUtils::ConvertViewportToUI(Vector3(0.75f, 0.25f, 0)), Vector3(250, -500, 0), "inside");
    const Vector2 centre = UIUtils::ConvertScreenToUI(Vector2(250, 500));
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 0);
    ExpectVector3(UIUtils::ConvertScreenToUI(Vector3(500, 0, -2)), Vector3(500, -1000, -2), "bottom right");
    // Layout to screen inverts screen to layout.
    const Vector2 middle = UIUtils::ConvertUIToScreen(Vector2(0, 0));
    EXPECT_FLOAT_EQ(middle.x, 250);
    EXPECT_FLOAT_EQ(middle.y, 500);
    // Corners and an inner point go there and back through both the Vector3 and the Vector2
    // overloads.
    for (const Vector3& screen : {Vector3(0, 0, 1), Vector3(125, 900, 2), Vector3(500, 1000, 3)}) {
        ExpectVector3(UIUtils::ConvertUIToScreen(UIUtils::ConvertScreenToUI(screen)), screen, "round trip");
        const Vector2 flat = UIUtils::ConvertUIToScreen(UIUtils::ConvertScreenToUI(Vector2(screen.x, screen.y)));
        EXPECT_FLOAT_EQ(flat.x, screen.x);
        EXPECT_FLOAT_EQ(flat.y, screen.y);
    }
}

TEST_F(UIUtilsConversionsTest, AZeroSizeGivesZeroInsteadOfADivisionByIt) {
    // Only the width is zero, so x falls back to 0 while y is still converted: layout 0 is the
    // centre, pixel 500 of 1000.
    QRWWindowManager::Instance()->SetLayoutSize({0, 2000});
    const Vector2 screen = UIUtils::ConvertUIToScreen(Vector2(10, 0));
    EXPECT_EQ(screen.x, 0);
    EXPECT_FLOAT_EQ(screen.y, 500);
    Engine::Screen::SetSize(500, 0);
    const Vector2 ui = UIUtils::ConvertScreenToUI(Vector2(10, 10));
    EXPECT_EQ(ui.y, 0);
    // With the manager released there is no layout size to scale by; x and y come out as 0 and z
    // still keeps its 7.
    QRWWindowManager::Release();
    ExpectVector3(UIUtils::ConvertViewportToUI(Vector3(0.5f, 0.5f, 7)), Vector3(0, 0, 7), "no window manager");
}

TEST_F(UIUtilsConversionsTest, DebugIdsAreFormattedAndAMismatchKeepsTheOldOne) {
    Tween::TweenerPtr tween = Tween::Tweens::DelayedCall(1, [] {});
    const Framework::Any three[] = {Framework::Any(3)};
    EXPECT_TRUE(UIUtils::SetDebugId(tween, "spin {0}", three));
    EXPECT_EQ(tween->TextId(), "spin 3");
    // "{1}" asks for a second argument where only one is given: the call returns false, logs once
    // and leaves "spin 3" in place.
    EXPECT_FALSE(UIUtils::SetDebugId(tween, "spin {1}", three));
    EXPECT_EQ(tween->TextId(), "spin 3");
    EXPECT_EQ(logger->Count("does not fit its arguments"), 1);
    // Without arguments the text is taken as it is, braces and all.
    EXPECT_TRUE(UIUtils::SetDebugId(tween, "{raw}", {}));
    EXPECT_EQ(tween->TextId(), "{raw}");
    EXPECT_FALSE(UIUtils::SetDebugId(nullptr, "x", {}));
    // The tween is found under the last id it accepted, and killing it leaves no delayed call
    // pending for later tests.
    EXPECT_EQ(Tween::Tweens::KillByTextId("{raw}"), 1u);
}

// A failed StringToVector3 arrives in the script as null, so scripts test it with == null; "1,2"
// fails for its missing third number.
TEST_F(UIUtilsConversionsTest, ScriptsReachTheConversionsByName) {
    QuorScript::QuorScriptProgram p(
        "string Texts() { return UIUtils.FormatNumberWithZeros(-5, 3) + \"|\" + UIUtils.FormatBigNumber(1234567); }\n"
        "float Factor() { return UIUtils.Deg2Rad(); }\n"
        "bool Fails() { return UIUtils.StringToVector3(\"1,2\") == null; }\n"
        "bool Reads() { return UIUtils.StringToVector3(\"(1, 2, 3)\") != null; }");
    EXPECT_EQ(p.Exec<std::string>("Texts"), "-05|1 234 567");
    EXPECT_FLOAT_EQ(p.Exec<float>("Factor"), 0.017453292f);
    EXPECT_TRUE(p.Exec<bool>("Fails"));
    EXPECT_TRUE(p.Exec<bool>("Reads"));
}

}  // namespace
