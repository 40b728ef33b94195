// Texts: keys against finished texts, formatting before the lookup, placeholders by
// position and by name, the plain assignment without lookup or pass, placeholders of
// non-edit elements, and texts that look empty.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

using namespace UIUtilsTesting;
using Framework::Any;
using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;

namespace {

// The four table entries let a test tell a lookup from a plain assignment: where a key comes back
// as itself, no lookup took place.
class UIUtilsTextsTest : public UIUtilsFixture {
protected:
    // The table sits on the LocalizationManager singleton, not on this object, so it is set again
    // before each test, after the base fixture is up.
    void SetUp() override {
        UIUtilsFixture::SetUp();
        LocalizationManager::Instance()->SetTable(Language::ENGLISH, {{"GREETING", "Hello"},
                                                                      {"LEVEL_3", "Level three"},
                                                                      {"SCORE", "{0} to {1}"},
                                                                      {"WELCOME", "Welcome {name}, {rank}"}});
    }
    // The label starts with "start", so a test can tell an untouched label from one that was set
    // or cleared. The dynamic cast would give null if the fixture's Child built some other element
    // type.
    std::shared_ptr<QRWLabel> Label() {
        auto m = std::make_shared<QRWLabelModel>();
        m->Id = "title", m->Width = 300, m->Height = 40, m->Text = "start";
        return std::dynamic_pointer_cast<QRWLabel>(Child(m));
    }
    std::shared_ptr<QRWButton> Button() {
        auto m = std::make_shared<QRWButtonModel>();
        m->Id = "ok", m->Width = 120, m->Height = 40, m->Text = "OK";
        return std::dynamic_pointer_cast<QRWButton>(Child(m));
    }
    // Reads the widget component on the scene object, past the element's own value. Comparing it
    // with GetText shows that the element and what is displayed agree.
    static std::string Shown(const std::shared_ptr<QRWLabel>& label) {
        return label->SceneObject()->GetComponent<Widgets::Label>()->text();
    }
};

TEST_F(UIUtilsTextsTest, AStringIsAKeyWhileAnyOtherValueIsShownUnchanged) {
    auto label = Label();
    struct Case {
        Any value;
        std::string shown;
    };
    // One label runs through all four values in turn, so the order matters: "GREETING" returns
    // after 42 to show that a key is still looked up after a plain value. The empty value comes
    // last and has to clear a label that shows "Hello".
    const std::vector<Case> cases = {
        {Any(std::string("GREETING")), "Hello"}, {Any(42), "42"}, {Any(std::string("GREETING")), "Hello"}, {Any(), ""}};
    for (const Case& c : cases) {
        UIUtils::SetText(label.get(), c.value);
        EXPECT_EQ(UIUtils::GetText(label.get()), c.shown) << c.value.ToString();
        EXPECT_EQ(Shown(label), c.shown) << c.value.ToString();
    }
    // A button's caption the same way.
    auto button = Button();
    UIUtils::SetText(button.get(), Any(std::string("GREETING")));
    EXPECT_EQ(UIUtils::GetText(button.get()), "Hello");
    // Elements without text.
    auto plain = Child(ElementTesting::Leaf("area"));
    // An element that has no text accepts the call quietly and reads back as "", the same answer
    // that a null element gives.
    UIUtils::SetText(plain.get(), Any(std::string("GREETING")));
    EXPECT_EQ(UIUtils::GetText(plain.get()), "");
    EXPECT_EQ(UIUtils::GetText(nullptr), "");
}

TEST_F(UIUtilsTextsTest, ArgumentsFormatTheKeyBeforeTheLookup) {
    auto label = Label();
    const Any three[] = {Any(3)};
    // The argument goes in first: "LEVEL_{0}" with 3 becomes "LEVEL_3", and that is the key found
    // in the table. The unformatted key has no entry, so a lookup before formatting could not give
    // "Level three".
    UIUtils::SetText(label.get(), "LEVEL_{0}", three);
    EXPECT_EQ(UIUtils::GetText(label.get()), "Level three");
    // Already localised: formatted and shown.
    const Any two[] = {Any(std::string("a")), Any(7)};
    // With true the text counts as finished, so the result "7-a" is not used as a key. The
    // placeholders stand in reverse order to prove that the index picks the argument, not the
    // place in the text.
    UIUtils::SetTextImpl(label.get(), true, "{1}-{0}", two);
    EXPECT_EQ(UIUtils::GetText(label.get()), "7-a");
    // A placeholder beyond the arguments is reported and sets nothing.
    EXPECT_THROW(UIUtils::SetTextImpl(label.get(), true, "{2}", two), Base::FormatException);
    EXPECT_EQ(UIUtils::GetText(label.get()), "7-a");
}

TEST_F(UIUtilsTextsTest, PlaceholdersByPositionAndByNameWithAnOddLastArgumentIgnored) {
    auto label = Label();
    const Any scores[] = {Any(10), Any(20)};
    // Here the lookup comes first and the filling second, the reverse of SetText with arguments:
    // "SCORE" gives "{0} to {1}", and that text becomes "10 to 20".
    UIUtils::SetLocalizationFromIndexes(label.get(), "SCORE", scores);
    EXPECT_EQ(UIUtils::GetText(label.get()), "10 to 20");
    // The array is read as name and value pairs. "rank" occurs twice and the later value wins, so
    // "second" replaces "first"; the seventh entry has no partner and changes nothing.
    const Any named[] = {Any(std::string("name")), Any(std::string("Ann")), Any(std::string("rank")),
                         Any(std::string("first")), Any(std::string("rank")), Any(std::string("second")),
                         Any(std::string("odd"))};
    EXPECT_EQ(UIUtils::GetLocalizationFromKeys("WELCOME", named), "Welcome Ann, second");
    // A pair whose name is not a string is skipped.
    const Any unnamed[] = {Any(5), Any(std::string("x")), Any(std::string("name")), Any(std::string("Bo"))};
    UIUtils::SetLocalizationFromKeys(label.get(), "WELCOME", unnamed);
    EXPECT_EQ(UIUtils::GetText(label.get()), "Welcome Bo, {rank}");
    // Without arguments: the plain lookup.
    UIUtils::SetLocalizationFromKeys(label.get(), "GREETING", {});
    EXPECT_EQ(UIUtils::GetText(label.get()), "Hello");
}

TEST_F(UIUtilsTextsTest, SetTextSimpleShowsTheTextWithoutLookupOrPass) {
    auto button = Button();
    // Both updates run first so that the mark set two lines below is the one still pending at the
    // end. If SetTextSimple ran a pass, that mark would be gone.
    button->Update();
    button->Label()->Update();
    button->Label()->MarkUpdatedNeeded();
    UIUtils::SetTextSimple(button.get(), "GREETING");
    EXPECT_EQ(UIUtils::GetText(button.get()), "GREETING");
    EXPECT_EQ(button->Label()->SceneObject()->GetComponent<Widgets::Label>()->text(), "GREETING");
    EXPECT_TRUE(button->Label()->NeedsLocalUpdate());  // no pass ran
}

TEST_F(UIUtilsTextsTest, SetDefaultTextSetsOnlyAnEditTextsPlaceholder) {
    auto edit = Edit();
    const Any level[] = {Any(3)};
    // The arguments are filled in, yet the placeholder reads back as "LEVEL_3" and not as the
    // table's "Level three". The edit text's own text stays empty.
    UIUtils::SetDefaultText(edit.get(), "LEVEL_{0}", level);
    EXPECT_EQ(edit->PlaceHolder(), "LEVEL_3");
    EXPECT_EQ(UIUtils::GetText(edit.get()), "");
    // The edit text's own text and its plain assignment.
    UIUtils::SetText(edit.get(), Any(std::string("GREETING")));
    EXPECT_EQ(UIUtils::GetText(edit.get()), "Hello");
    UIUtils::SetDefaultText(edit.get(), Any(std::string("Hello")));  // equal to the text: kept
    EXPECT_EQ(edit->PlaceHolder(), "LEVEL_3");
    UIUtils::SetTextSimple(edit.get(), "typed");
    EXPECT_EQ(UIUtils::GetText(edit.get()), "typed");

    auto label = Label();
    auto button = Button();
    // Both overloads are tried, one with a single value and one with a key and an empty argument
    // list. Neither may touch the text of an element that is not an edit text.
    UIUtils::SetDefaultText(label.get(), Any(std::string("GREETING")));
    UIUtils::SetDefaultText(button.get(), "GREETING", {});
    EXPECT_EQ(UIUtils::GetText(label.get()), "start");
    EXPECT_EQ(UIUtils::GetText(button.get()), "OK");
}

TEST_F(UIUtilsTextsTest, TextLooksEmptyForBlankAndMarkupOnlyTexts) {
    // Colour codes in square brackets count as nothing, so a text made only of them looks empty,
    // while one letter between the same codes is enough to make it count as text.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true}, {"   ", true}, {"\t\n", true}, {"[FF0000][-]", true}, {"a", false}, {"[FF0000]a[-]", false}};
    for (const auto& [text, empty] : cases) EXPECT_EQ(UIUtils::TextLooksEmpty(text), empty) << text;
}

TEST_F(UIUtilsTextsTest, ScriptsPassExtraArgumentsToTheVariadicForms) {
    auto label = Label();
    // The script calls list their extra arguments one after another, where the C++ calls above
    // hand over an array. The first has to format and look up as in C++; the second mixes strings
    // with a number, and the rank 2 comes out as "2".
    QuorScript::QuorScriptProgram p(
        "void Go(QRWElement e) { UIUtils.SetText(e, \"LEVEL_{0}\", 3); }\n"
        "string Named() { return UIUtils.GetLocalizationFromKeys(\"WELCOME\", \"name\", \"Cy\", \"rank\", 2); }");
    const Any args[] = {label->AsScriptValue()};
    p.Exec("Go", args);
    EXPECT_EQ(UIUtils::GetText(label.get()), "Level three");
    EXPECT_EQ(p.Exec<std::string>("Named"), "Welcome Cy, 2");
}

}  // namespace
