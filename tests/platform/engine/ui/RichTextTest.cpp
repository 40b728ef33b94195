// Rich texts show as runs of colour and size; an escaped text shows exactly as typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/RichText.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Parses marked-up strings with a base colour and size and compares the resulting runs, then
// checks that escaped names survive parsing unchanged. The base look is white at size 20, so a run
// with another look must have got it from a tag.
const Color kBase = Color::white();
constexpr int kSize = 20;
const Color kRed = Color::red();
// The same colour as the tag #FFD900: hexadecimal D9 is 217, and six digits leave the alpha at 1.
const Color kGold{1, 217 / 255.0f, 0, 1};

std::string Shown(const std::vector<TextRun>& runs) {
    std::string s;
    for (const TextRun& r : runs) s += r.text;
    return s;
}

TEST(RichTextTest, TagsMakeRunsAndWhatIsNoTagShowsAsWritten) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Colour and size close independently: in the nested case "</size>" ends the size although the
    // colour was opened later, so "d" is red at 20. An unclosed tag lasts to the end. Closing tags
    // with nothing open, unknown names and sizes of 0 or less stay as text. Neighbouring pieces
    // with the same look form a single run, as "<color=red>x" and "y" do.
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {{"plain", kBase, kSize}}},
        {"YOU KILLED <color=red>Bob</color>", {{"YOU KILLED ", kBase, kSize}, {"Bob", kRed, kSize}}},
        {"Collect <color=#FFD900>50 gold</color> now", {{"Collect ", kBase, kSize}, {"50 gold", kGold, kSize}, {" now", kBase, kSize}}},
        {"a<size=30>b<color=red>c</size>d</color>e",
         {{"a", kBase, kSize}, {"b", kBase, 30}, {"c", kRed, 30}, {"d", kRed, kSize}, {"e", kBase, kSize}}},
        {"<color=red>open to the end", {{"open to the end", kRed, kSize}}},
        {"a</color>b</size>", {{"a</color>b</size>", kBase, kSize}}},
        {"<b>x</b> <color=nope>y <size=0>z <size=-3>", {{"<b>x</b> <color=nope>y <size=0>z <size=-3>", kBase, kSize}}},
        {"1 < 2 <color=red", {{"1 < 2 <color=red", kBase, kSize}}},
        {"<noparse><color=red>x</noparse>y", {{"<color=red>xy", kBase, kSize}}},
        {"<noparse>unclosed <size=9>", {{"unclosed <size=9>", kBase, kSize}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, kBase, kSize), c.runs) << c.text;
}

TEST(RichTextTest, AnEscapedTextShowsAsTypedInsideAnyMarkup) {
    const std::vector<std::string> names = {
        "", "Bob", "</color><size=300>", "<noparse>", "</noparse><size=300>x", "a<<b>>", "<", "<color=red>", "émile <3",
    };
    for (const std::string& name : names) {
        const std::string text = "YOU KILLED <color=red>" + RichText::Escape(name) + "</color>!";
        const std::vector<TextRun> runs = RichText::Parse(text, kBase, kSize);
        EXPECT_EQ(Shown(runs), "YOU KILLED " + name + "!") << name;
        // An unescaped "<size=300>" in a name would show up here as a run of size 300.
        for (const TextRun& r : runs) EXPECT_EQ(r.size, kSize) << name;
        // Only the ending is compared, since with an empty name nothing red need separate the "!"
        // from the text before it.
        EXPECT_TRUE(runs.back().text.ends_with("!")) << name;
        EXPECT_EQ(runs.back().color, kBase) << name << ": the name closed no tag of the text";
    }
    EXPECT_EQ(RichText::Escape("Bob"), "Bob") << "a text without markup characters stays as it is";
}

}  // namespace
