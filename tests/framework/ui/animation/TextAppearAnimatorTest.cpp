// Typewriter text: tidied tags and words, the reveal word by word in time with the word
// lengths, one-character and empty texts, a second Bind on the same element, End, the
// colours used, and the element kinds it takes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "framework/ui/animation/TextAppearAnimator.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "tests/framework/ui/animation/AnimationFixture.h"

using namespace AnimationTesting;
using namespace Framework::QuorWin;
using Framework::UI::TextAppearAnimator;
using Framework::UI::UIUtils;
using Strings = std::vector<std::string>;

namespace {

// Supplies labels with known colours. A displayed text is the label's colour tag, the words shown
// so far, the window's colour tag and the words still to come, so the expected strings give the
// progress directly.
class TextAppearAnimatorTest : public AnimationFixture {
protected:
    void TearDown() override {
        // The table of running animations is static and outlives a test. An entry left in it would
        // break later checks that it is empty, so it is cleared before the base fixture takes the
        // elements down.
        TextAppearAnimator::currentAnimations().clear();
        AnimationFixture::TearDown();
    }
    // A label with red text in a window whose colour is "112233".
    std::shared_ptr<QRWLabel> Label(const std::string& text = "") {
        auto m = std::make_shared<QRWLabelModel>();
        m->Id = "label", m->Width = 300, m->Height = 40, m->Text = text, m->TextColor = "FF0000";
        auto label = std::dynamic_pointer_cast<QRWLabel>(Child(m));
        // The unrevealed words take the window's colour and so blend into the background, although
        // they are in the text from the start.
        window->Color = "112233";
        return label;
    }
};

TEST_F(TextAppearAnimatorTest, WordsKeepTheirTrailingSeparatorsAndSpacesAroundColourTagsAreTidied) {
    struct Case {
        std::string text;
        // The same words twice, with their colour tags and without. Both lists have equal length,
        // so an index means the same word in each.
        Strings colored, plain;
    };
    const Case cases[] = {
        {"Hello, world! Bye", {"Hello, ", "world! ", "Bye"}, {"Hello, ", "world! ", "Bye"}},
        {"a,,b", {"a,,", "b"}, {"a,,", "b"}},
        {"...Go", {"...", "Go"}, {"...", "Go"}},
        {"x", {"x"}, {"x"}},
        {"[FF0000]  red [-] plain", {"[FF0000]red[-] ", "plain"}, {"red ", "plain"}},
        {"你好，世界。再见", {"你好，", "世界。", "再见"}, {"你好，", "世界。", "再见"}},
        {"one\ntwo\r\nthree…", {"one\n", "two\r\n", "three…"}, {"one\n", "two\r\n", "three…"}},
        // A "]" before the "[" is no tag; an unclosed "[" stays.
        {"a] [b]c [d", {"a] ", "[b]c ", "[d"}, {"a] ", "c ", "[d"}},
    };
    // In "[FF0000]  red [-] plain" the spaces after the opening tag and before the closing one go,
    // while the space after the closing tag stays with the word: "[FF0000]red[-] ". A run of
    // separators stays together, as in "a,,", and full-width punctuation separates words too.
    for (const Case& c : cases) {
        auto animator = TextAppearAnimator::Bind(Label().get(), c.text);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->ColoredWords(), c.colored) << c.text;
        EXPECT_EQ(animator->NoColorWords(), c.plain) << c.text;
    }
}

TEST_F(TextAppearAnimatorTest, EachTickShowsOneMoreWordAfterADelayPerCharacterOfThatWord) {
    auto label = Label();
    auto animator = TextAppearAnimator::Bind(label.get(), "Hi [00FF00]abcdefghijklmnopqrst[-]");
    // The first tick, at Bind: everything in the invisible colour.
    EXPECT_EQ(animator->DisplayedText(), "[FF0000][112233]Hi abcdefghijklmnopqrst");
    EXPECT_EQ(UIUtils::GetText(label.get()), animator->DisplayedText());
    // The next word comes without tags, since its length sets the delay. The hidden part has no
    // tags either: a green tag there would make the word visible too early.
    EXPECT_EQ(animator->NextToken(), "Hi ");
    // The delay is 0.01 s per character, so 0.035 s is enough for "Hi " even with its space
    // counted.
    Step(0.035);
    EXPECT_EQ(animator->DisplayedText(), "[FF0000]Hi [112233]abcdefghijklmnopqrst");
    EXPECT_FALSE(animator->IsDone());
    EXPECT_EQ(TextAppearAnimator::currentAnimations().count(label.get()), 1u);
    // A word of 20 characters (tags not counted) waits 0.2 s.
    EXPECT_EQ(animator->NextToken(), "abcdefghijklmnopqrst");
    Step(0.19);
    EXPECT_EQ(animator->DisplayedText(), "[FF0000]Hi [112233]abcdefghijklmnopqrst");
    // Together with the 0.19 s before, this passes the 0.2 s of the long word.
    Step(0.02);
    // The word gets its colour tags back on being shown. The window's colour tag stays at the end
    // even with nothing left to hide.
    EXPECT_EQ(animator->DisplayedText(), "[FF0000]Hi [00FF00]abcdefghijklmnopqrst[-][112233]");
    EXPECT_EQ(UIUtils::GetText(label.get()), animator->DisplayedText());
    EXPECT_TRUE(animator->IsDone());
    EXPECT_EQ(animator->NextToken(), "");
    // The entry goes with the last word, so the table holds only animations still under way.
    EXPECT_EQ(TextAppearAnimator::currentAnimations().count(label.get()), 0u);
}

TEST_F(TextAppearAnimatorTest, AOneCharacterTextShowsAfterOneTickAndAnEmptyOneIsDoneAtOnce) {
    auto label = Label("start");
    auto one = TextAppearAnimator::Bind(label.get(), "x");
    EXPECT_EQ(one->DisplayedText(), "[FF0000][112233]x");
    Step(0.015);
    EXPECT_EQ(one->DisplayedText(), "[FF0000]x[112233]");
    EXPECT_TRUE(one->IsDone());

    // With no words there is nothing to wait for: the animation is finished inside Bind and leaves
    // no entry. The label's earlier text is replaced by the empty one all the same.
    auto empty = TextAppearAnimator::Bind(label.get(), "");
    EXPECT_TRUE(empty->IsDone());
    EXPECT_EQ(empty->DisplayedText(), "");
    // Ending a finished animation has to be harmless.
    empty->End();
    EXPECT_EQ(UIUtils::GetText(label.get()), "");
    EXPECT_TRUE(TextAppearAnimator::currentAnimations().empty());
}

TEST_F(TextAppearAnimatorTest, ASecondBindEndsTheFirstThenStartsAllInvisibleAndTheFirstStaysQuiet) {
    auto label = Label();
    auto first = TextAppearAnimator::Bind(label.get(), "one two three");
    Step(0.045);
    EXPECT_EQ(first->DisplayedText(), "[FF0000]one [112233]two three");
    // One element has at most one running animation. Bind first brings the old one to its end,
    // with every word shown, and only then writes the new text, so the label is left with the
    // second.
    auto second = TextAppearAnimator::Bind(label.get(), "four five");
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(first->DisplayedText(), "[FF0000]one two three[112233]");
    EXPECT_EQ(second->DisplayedText(), "[FF0000][112233]four five");
    EXPECT_EQ(TextAppearAnimator::currentAnimations().at(label.get()), second);
    // Half a second is far more than either text needs, so a tick left over from the first
    // animation would have come by now and overwritten the label.
    Steps(10, 0.05);
    EXPECT_EQ(UIUtils::GetText(label.get()), "[FF0000]four five[112233]");
    EXPECT_EQ(first->DisplayedText(), "[FF0000]one two three[112233]");
}

TEST_F(TextAppearAnimatorTest, EndShowsEverythingAndADestroyedElementOnlyLosesItsEntry) {
    auto label = Label();
    auto animator = TextAppearAnimator::Bind(label.get(), "alpha beta gamma");
    animator->End();
    EXPECT_TRUE(animator->IsDone());
    EXPECT_EQ(UIUtils::GetText(label.get()), "[FF0000]alpha beta gamma[112233]");
    EXPECT_TRUE(TextAppearAnimator::currentAnimations().empty());
    // Waits beyond the time the remaining words would have taken; a tick still pending after End
    // would show here as a changed text.
    Steps(4, 0.1);
    EXPECT_EQ(animator->DisplayedText(), "[FF0000]alpha beta gamma[112233]");

    auto other = Label();
    auto gone = TextAppearAnimator::Bind(other.get(), "alpha beta");
    other->Destroy();
    // The tick due after "alpha " finds the element destroyed. It drops the entry and reveals
    // nothing, so the animation stays short of done.
    Step(0.1);
    EXPECT_TRUE(TextAppearAnimator::currentAnimations().empty());
    EXPECT_FALSE(gone->IsDone());
}

TEST_F(TextAppearAnimatorTest, TheElementsOwnTextIsTakenAndOtherElementsAreRefused) {
    auto label = Label("own words");
    auto animator = TextAppearAnimator::Bind(label.get());
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->NoColorWords(), (Strings{"own ", "words"}));
    // An element that is not a label, like a null one, gives a null result and no exception;
    // callers have to check for it.
    EXPECT_EQ(TextAppearAnimator::Bind(Area().get()), nullptr);
    EXPECT_EQ(TextAppearAnimator::Bind(nullptr, "text"), nullptr);
    // Without a parent the unrevealed part is white.
    auto m = std::make_shared<QRWLabelModel>();
    m->Id = "alone", m->TextColor = "000000";
    auto alone = QRWElement::Make<QRWLabel>(m);
    EXPECT_EQ(TextAppearAnimator::Bind(alone.get(), "hi")->DisplayedText(), "[000000][FFFFFF]hi");
}

}  // namespace

namespace {

TEST_F(TextAppearAnimatorTest, ScriptsBindByName) {
    auto label = Label();
    QuorScript::QuorScriptProgram p(
        "string Go(QRWElement e) { TextAppearAnimator a = TextAppearAnimator.Bind(e, \"one two\"); "
        "return a.DisplayedText; }");
    // The script's parameter takes the element as a script value, not as a raw pointer.
    const Framework::Any args[] = {label->AsScriptValue()};
    EXPECT_EQ(p.Exec<std::string>("Go", args), "[FF0000][112233]one two");
    // The script's variable has gone out of scope by now, yet the animation still runs, held by
    // its entry in the table.
    EXPECT_EQ(TextAppearAnimator::currentAnimations().count(label.get()), 1u);
}

}  // namespace
