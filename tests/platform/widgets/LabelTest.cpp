// The label widget and the kit's text processor: printed sizes and wrapping with our fixed
// metrics (markup takes no width), the label's settings and fonts, and its copies.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/BitmapFont.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextProcessor.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Widgets;
using Engine::GameObject;

namespace {

using LabelTest = EngineTests::EngineTest;

// Fixes the layout arithmetic of the text processor: a character is half the font size wide, a
// line is one font size high, and spacing counts only between neighbours. Two tables of cases run
// through its static functions without an engine fixture. The label test then reaches the same
// arithmetic through a label's own settings, and finally copies the label to compare setting by
// setting.
TEST(TextProcessorTest, PrintedSizeCountsCodePointsAndSpacingAndSkipsMarkup) {
    struct Case {
        const char* text;
        // The four values are the font size, the spacing between characters, the spacing between
        // lines, and whether colour marks are read as markup.
        TextMetrics metrics;
        float width, height;
    };
    // Empty text has no height at all, not that of one line. At size 20 a character is 10 wide:
    // read as plain text, "[FF0000]ab[-]" is 13 characters and so 130 wide. G is no hexadecimal
    // digit, so "[GG0000]ab" stays ten visible characters, 100 wide, even with markup on.
    const Case cases[] = {
        {"", {20, 0, 0, true}, 0, 0},
        {"abcd", {20, 0, 0, true}, 40, 20},
        {"abcd", {20, 2, 0, true}, 46, 20},            // three gaps between four characters
        {"ab\nabcdef", {10, 0, 4, true}, 30, 24},      // widest line; two lines and one gap
        {"[FF0000]ab[-]", {20, 0, 0, true}, 20, 20},   // the marks take no width
        {"[FF0000]ab[-]", {20, 0, 0, false}, 130, 20}, // without encoding they are text
        {"[GG0000]ab", {20, 0, 0, true}, 100, 20},     // not a colour mark
        {"\xc3\xa9t\xc3\xa9", {20, 0, 0, true}, 30, 20},  // three code points
    };
    for (const Case& c : cases) {
        const Engine::Vector2 size = TextProcessor::CalculatePrintedSize(c.text, c.metrics);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(size.y, c.height) << c.text;
    }
}

TEST(TextProcessorTest, WrapBreaksAtSpacesWithinTheRectangleAndTheLineLimit) {
    struct Case {
        const char* text;
        // A maxLines of 0 sets no line limit; the width and the height still apply.
        int width, height, maxLines;
        // The space at a break is dropped. In a width of 30, "aa bb" takes 25 and " cc" would
        // bring it to 40, so "cc" starts a new line. When the text does not fit, this holds the
        // lines that did: a height of 25 has room for two lines of 10.
        const char* wrapped;
        bool fits;
    };
    // Font size 10: each character is 5 wide, each line 10 high.
    const Case cases[] = {
        {"aa bb cc", 30, 100, 0, "aa bb\ncc", true},
        {"aa bb cc", 100, 100, 0, "aa bb cc", true},
        {"abcdefghij", 20, 100, 0, "abcd\nefgh\nij", true},  // a long word breaks inside
        {"aa bb cc", 10, 100, 0, "aa\nbb\ncc", true},
        {"aa bb cc", 10, 100, 2, "aa\nbb", false},           // the line limit
        {"aa bb cc", 10, 25, 0, "aa\nbb", false},            // the height
        {"one\n\ntwo", 100, 100, 0, "one\n\ntwo", true},
        {"[FF0000]aaaa[-]", 20, 100, 0, "[FF0000]aaaa[-]", true},
        {"ab", 4, 100, 0, "", false},                        // no character fits
        {"ab", 0, 100, 0, "", false},
        {"", 0, 0, 0, "", true},
    };
    for (const Case& c : cases) {
        // The old content makes sure that the call overwrites its output even when the result is
        // empty, as for "ab" in a width of 4.
        std::string wrapped = "stale";
        EXPECT_EQ(TextProcessor::WrapText(c.text, {10, 0, 0, true}, c.width, c.height, c.maxLines, wrapped), c.fits)
            << c.text << " in " << c.width << "x" << c.height;
        EXPECT_EQ(wrapped, c.wrapped) << c.text << " in " << c.width << "x" << c.height;
    }
}

TEST_F(LabelTest, ALabelKeepsItsSettingsAndACopyKeepsThemWithTheSameFonts) {
    auto* font = Engine::AssetObject::Create<Engine::Font>("Title");
    GameObject* atlas = GameObject::CreateTemplate("Pixel");
    auto* bitmap = atlas->AddComponent<BitmapFont>();
    // This size differs from the 30 given to the label, so the characters of 15 expected below
    // show that the label's own font size sets the width.
    bitmap->SetDefaultSize(24);

    GameObject* o = GameObject::Create("caption");
    auto* label = o->AddComponent<Label>();
    label->SetText("[FFEA01]Go[-] now");
    // The font size has a floor of 1.
    label->SetFontSize(0);
    EXPECT_EQ(label->fontSize(), 1);
    label->SetFontSize(30);
    label->SetFontStyle(FontStyle::Bold);
    label->SetAlignment(TextAlignment::Right);
    label->SetOverflowMethod(LabelOverflow::ResizeHeight);
    label->SetTrueTypeFont(font);
    label->SetBitmapFont(bitmap);
    label->SetApplyGradient(true);
    label->SetGradientTop(Engine::Color::red());
    label->SetGradientBottom(Engine::Color::black());
    label->SetEffectStyle(LabelEffect::Outline);
    label->SetEffectColor({0, 0, 1, 0.5f});
    label->SetEffectDistance({2, -3});
    label->SetSpacingX(2);
    label->SetSpacingY(4);
    // Multi-line and the line count act as one setting: switching multi-line off makes the count
    // 1, and a count of 3 switches it on again.
    label->SetMultiLine(false);
    EXPECT_EQ(label->maxLineCount(), 1);
    EXPECT_FALSE(label->multiLine());
    label->SetMaxLineCount(3);
    EXPECT_TRUE(label->multiLine());
    label->SetWidth(60);
    label->SetHeight(100);
    // "Go now": six characters of 15 with spacing 2.
    EXPECT_FLOAT_EQ(label->printedSize().x, 6 * 15 + 5 * 2);
    // On one line the text is 100 wide, too much for 60. "Go" takes 2 * 15 + 2 = 32 and "now" 3 *
    // 15 + 2 * 2 = 49, and two lines with their gap are 64 high, within 100. The colour marks stay
    // in the wrapped text though they take no width.
    std::string wrapped;
    EXPECT_TRUE(label->Wrap(wrapped));
    EXPECT_EQ(wrapped, "[FFEA01]Go[-]\nnow");

    GameObject* copy = Engine::Object::Instantiate(o);
    auto* c = copy->GetComponent<Label>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), label->text());
    EXPECT_EQ(c->fontSize(), 30);
    EXPECT_EQ(c->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(c->alignment(), TextAlignment::Right);
    EXPECT_EQ(c->overflowMethod(), LabelOverflow::ResizeHeight);
    // Both kinds of font are held side by side; setting the bitmap font did not clear the TrueType
    // one.
    EXPECT_EQ(c->trueTypeFont(), font);
    EXPECT_EQ(c->bitmapFont(), bitmap);
    EXPECT_TRUE(c->applyGradient());
    EXPECT_EQ(c->gradientTop(), Engine::Color::red());
    EXPECT_EQ(c->gradientBottom(), Engine::Color::black());
    EXPECT_EQ(c->effectStyle(), LabelEffect::Outline);
    EXPECT_EQ(c->effectColor(), (Engine::Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(c->effectDistance().x, 2);
    EXPECT_FLOAT_EQ(c->effectDistance().y, -3);
    EXPECT_EQ(c->spacingX(), 2);
    EXPECT_EQ(c->spacingY(), 4);
    EXPECT_EQ(c->maxLineCount(), 3);
    EXPECT_EQ(c->width(), 60);

    // A destroyed font reads as none.
    Engine::AssetObject::DestroyImmediate(font);
    EXPECT_EQ(label->trueTypeFont(), nullptr);
}

}  // namespace
