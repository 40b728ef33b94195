// Colour values: the text and 8-bit colour of each constructor, opacity, equality, the named
// colours, and the registry's view of them.

#include <gtest/gtest.h>

#include <string>

#include "core/util/Any.h"
#include "framework/ui/toolkit/model/QRWColor.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "tests/core/LogFixture.h"

using namespace Framework;
using Framework::QuorWin::QRWColor;
using Engine::Color32;

namespace {

// The text and the drawn colour are checked apart because a colour holds both, and one cannot
// always be worked out from the other. A missing text stays null and does not become an empty
// string, and it draws fully transparent black.
TEST(QRWColorTest, EachConstructorKeepsItsTextBesideTheColourItDraws) {
    struct Case {
        const char* what;
        QRWColor color;
        std::optional<std::string> text;
        Color32 drawn;
    };
    // In the quarter row 0.25 * 255 is 63.75: the text cuts it to 63 (3F) while the drawn green
    // rounds to 64. The texts made from a colour hold six digits for red, green and blue, so the
    // alphas 128 and 10 appear only in the drawn value.
    const Case cases[] = {
        {"text", QRWColor("#FF8000"), "#FF8000", {255, 128, 0, 255}},
        {"null text", QRWColor(std::optional<std::string>()), std::nullopt, {0, 0, 0, 0}},
        {"default", QRWColor(), std::nullopt, {0, 0, 0, 0}},
        // The text truncates while the 8-bit form rounds.
        {"float colour", QRWColor(Engine::Color(1, 0.5f, 0, 1)), "0xFF7F00", {255, 128, 0, 255}},
        {"float quarter", QRWColor(Engine::Color(0, 0.25f, 1, 0.5f)), "0x003FFF", {0, 64, 255, 128}},
        {"8-bit colour", QRWColor(Color32(255, 0, 51, 10)), "0xFF0033", {255, 0, 51, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.colorString, c.text) << c.what;
        EXPECT_EQ(c.color.color32, c.drawn) << c.what;
    }
}

TEST(QRWColorTest, OpacityChangesOnlyTheDrawnAlphaAndEqualityNeedsBoth) {
    QRWColor color("FF8000");
    const QRWColor same("FF8000");
    EXPECT_EQ(color, same);
    // A string is compared with the kept text character by character. "#FF8000" therefore differs
    // from "FF8000", although both spell the same colour, and a value of an unrelated type such as
    // 12 is simply unequal.
    EXPECT_TRUE(color.Equals(Any(std::string("FF8000"))));
    EXPECT_FALSE(color.Equals(Any(std::string("#FF8000"))));
    EXPECT_FALSE(color.Equals(Any(12)));
    EXPECT_EQ(color.GetHashCode(), same.GetHashCode());

    struct Step {
        float opacity;
        int alpha;
    };
    // Alpha is opacity * 255, rounded: 0.5 gives 127.5 and so 128, and 0.1 gives 25.5 and so 26.
    // The steps share one colour, and the 26 after the 0 shows that each call replaces the alpha
    // instead of scaling the last one.
    for (const Step s : {Step{0.5f, 128}, Step{1, 255}, Step{0, 0}, Step{0.1f, 26}}) {
        color.SetOpacity(s.opacity);
        EXPECT_EQ(color.color32.a, s.alpha) << s.opacity;
        EXPECT_EQ(color.colorString, "FF8000");
    }
    color.SetOpacity(0.5f);
    EXPECT_NE(color, same);                                // the same text, another alpha
    EXPECT_TRUE(color.Equals(Any(std::string("FF8000"))));  // a text compares the text only
    EXPECT_FALSE(color.Equals(Any(same)));
    // 0x1FF keeps its low byte FF, which is 255; -1 has all bits set, so its low byte is 255 too.
    // Out-of-range values wrap here and are not clamped.
    color.SetOpacity32(0x1FF);  // the low 8 bits
    EXPECT_EQ(color.color32.a, 255);
    color.SetOpacity32(-1);
    EXPECT_EQ(color.color32.a, 255);

    // Conversions: text, 8-bit and float forms.
    EXPECT_EQ(static_cast<std::optional<std::string>>(color), "FF8000");
    EXPECT_EQ(static_cast<Color32>(color), color.color32);
    // The float form divides the 8-bit channel by 255, so green comes back as 128 / 255, about
    // 0.502, and not as 0.5.
    EXPECT_FLOAT_EQ(static_cast<Engine::Color>(color).g, 128 / 255.0f);
    EXPECT_EQ(color.ToString(), "FF8000");
    EXPECT_EQ(QRWColor().ToString(), "");
}

TEST(QRWColorTest, NamedColoursCarryTheirOwnTextsAndParseBack) {
    struct Case {
        const char* name;
        QRWColor color;
        const char* text;
        Color32 drawn;
    };
    // Yellow needs its own drawn value: its text spells 255, 234, 1 but it draws 255, 235, 4. Code
    // that rebuilds a named colour from its text cannot rely on getting the drawn colour back; the
    // round trip at the end uses red, where the two agree.
    const Case cases[] = {
        {"white", QRWColor::white(), "FFFFFF", {255, 255, 255, 255}},
        {"black", QRWColor::black(), "000000", {0, 0, 0, 255}},
        {"red", QRWColor::red(), "FF0000", {255, 0, 0, 255}},
        {"green", QRWColor::green(), "00FF00", {0, 255, 0, 255}},
        {"gray", QRWColor::gray(), "808080", {128, 128, 128, 255}},
        {"grey", QRWColor::grey(), "808080", {128, 128, 128, 255}},
        {"magenta", QRWColor::magenta(), "FF00FF", {255, 0, 255, 255}},
        {"blue", QRWColor::blue(), "0000FF", {0, 0, 255, 255}},
        {"cyan", QRWColor::cyan(), "00FFFF", {0, 255, 255, 255}},
        {"yellow", QRWColor::yellow(), "FFEA01", {255, 235, 4, 255}},  // not the text's 234, 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.colorString, c.text) << c.name;
        EXPECT_EQ(c.color.color32, c.drawn) << c.name;
    }
    // Each read is a new value.
    QRWColor red = QRWColor::red();
    // Changing this copy must not reach the named colour. If red() handed out shared state, the
    // next read would show alpha 0.
    red.SetOpacity(0);
    EXPECT_EQ(QRWColor::red().color32.a, 255);
    // The text of red parses back to the same colour.
    const std::optional<std::string> text = QRWColor::red();
    EXPECT_EQ(QRWColor(text).color32, (Color32{255, 0, 0, 255}));
}

TEST(QRWColorTest, ScriptsSeeTheNamedColoursConversionsAndTheLogMethod) {
    QuorWin::RegisterToolkitModule();
    const TypeInfo* type = TypeOf<QRWColor>();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->FullName(), "QuorWin.QRWColor");
    const PropertyInfo* yellow = type->GetProperty("yellow", BindingFlags::Public | BindingFlags::Static);
    ASSERT_NE(yellow, nullptr);
    // The property is static, so an empty Any stands in for the instance. TryGet gives a null
    // pointer when the held type differs, hence the ASSERT before the pointer is used.
    const Any value = yellow->GetValue(Any());
    ASSERT_NE(value.TryGet<QRWColor>(), nullptr);
    EXPECT_EQ(value.TryGet<QRWColor>()->colorString, "FFEA01");
    // Overloaded conversions share the name op_Implicit, so they are counted by walking the
    // methods instead of being looked up by name.
    int implicitForms = 0;
    for (const MethodInfo* m : type->GetMethods(BindingFlags::Public | BindingFlags::Static))
        implicitForms += m->Name() == "op_Implicit" ? 1 : 0;
    EXPECT_EQ(implicitForms, 2);

    auto logger = LogTests::RecordLog();
    QRWColor::TestMethod("hello colours");
    EXPECT_EQ(logger->Count("hello colours"), 1);
    // The reset keeps this test's recorder from staying in place for later tests. Every ASSERT
    // that could leave the test early stands before the recorder is set up, so this line is
    // reached even when an EXPECT fails.
    Framework::Internal::ResetLogForTests();
}

}  // namespace
