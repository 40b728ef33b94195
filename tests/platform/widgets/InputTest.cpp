// The kit's text input: the character limit in characters, what typing, deleting and the
// return key do to the value and which notices they raise, and what a copy keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/Label.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Widgets;
using Engine::GameObject;

namespace {

using InputTest = EngineTests::EngineTest;

// Records the notices of a text input as strings, each holding the kind of notice and the value at
// the moment it was raised. A test attaches the recorder, drives the input by typing, deleting or
// pressing return, and compares the whole list, which checks kind, order, count and value at once.
// The copy test uses a plain counter instead, because there only silence matters.
struct Heard {
    std::vector<std::string> notices;
    // The handlers keep this recorder's address and a reference to the input, so both must stay
    // alive and in place for as long as the input can raise notices.
    void Listen(Widgets::Input& input) {
        input.onChange.push_back([this, &input] { notices.push_back("change " + input.value()); });
        input.onSubmit.push_back([this, &input] { notices.push_back("submit " + input.value()); });
    }
};

TEST_F(InputTest, TypingKeepsToTheCharacterLimitAndRaisesChangeOnlyWhenTheValueChanged) {
    auto* input = GameObject::Create("in")->AddComponent<Widgets::Input>();
    Heard heard;
    heard.Listen(*input);
    input->SetCharacterLimit(3);
    input->Type("ab");
    // One place is left after "ab". The two bytes of é fill it and the z is dropped, so the value
    // is four bytes long but three characters, and the call raises a single notice.
    input->Type("\xC3\xA9z");  // é counts as one character
    input->Type("q");          // full: nothing added, no notice
    // Deleting removes both bytes of é, which brings the value back to "ab".
    input->Backspace();
    EXPECT_EQ(heard.notices, (std::vector<std::string>{"change ab", "change ab\xC3\xA9", "change ab"}));

    // Setting from code raises nothing and keeps to the limit; a shorter limit cuts the value.
    input->SetValue("wxyz");
    EXPECT_EQ(input->value(), "wxy");
    input->SetCharacterLimit(1);
    EXPECT_EQ(input->value(), "w");
    // A negative limit is stored as 0, and 0 means no limit: "w" takes all nine typed characters.
    input->SetCharacterLimit(-5);
    EXPECT_EQ(input->characterLimit(), 0);
    input->Type("long text");
    EXPECT_EQ(input->value(), "wlong text");
    input->SetValue("");
    // Typing the long text raised a change, so the list is emptied to leave only what the next
    // deletion might add.
    heard.notices.clear();
    input->Backspace();  // nothing to delete
    EXPECT_TRUE(heard.notices.empty());
}

TEST_F(InputTest, TheReturnKeyAddsALineOnlyWithNewLineAndSubmitsOtherwise) {
    struct Case {
        ReturnKeyBehaviour behaviour;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {ReturnKeyBehaviour::Default, {"submit hi"}},
        {ReturnKeyBehaviour::Submit, {"submit hi"}},
        {ReturnKeyBehaviour::NewLine, {"change hi\n"}},
    };
    for (const Case& c : cases) {
        auto* input = GameObject::Create("in")->AddComponent<Widgets::Input>();
        input->SetValue("hi");
        input->SetOnReturnKey(c.behaviour);
        // Each pass has its own input and recorder, and the recorder is attached after the value
        // is set, so the list holds just what the return key raised.
        Heard heard;
        heard.Listen(*input);
        input->PressReturn();
        EXPECT_EQ(heard.notices, c.notices);
    }
}

TEST_F(InputTest, ACopyKeepsTheSettingsButNeitherTheLabelNorTheNotices) {
    GameObject* o = GameObject::Create("in");
    auto* input = o->AddComponent<Widgets::Input>();
    // The label sits on the object that is copied, so the new object gets a label component too.
    // The copied input still has no label set: the reference is dropped, not moved to the new
    // component.
    input->SetLabel(o->AddComponent<Label>());
    input->SetValue("v");
    input->SetDefaultText("d");
    input->SetCharacterLimit(9);
    // The three colours differ from one another, so a copy that mixed them up would fail.
    input->SetActiveTextColor({1, 0, 0, 1});
    input->SetCaretColor({0, 1, 0, 1});
    input->SetSelectionColor({0, 0, 1, 1});
    input->SetInputType(InputType::Password);
    input->SetKeyboardType(KeyboardType::NumberPad);
    input->SetValidation(InputValidation::Float);
    input->SetOnReturnKey(ReturnKeyBehaviour::NewLine);
    int heard = 0;
    input->onChange.push_back([&] { ++heard; });

    auto* copy = Engine::Object::Instantiate(o)->GetComponent<Widgets::Input>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value(), "v");
    EXPECT_EQ(copy->defaultText(), "d");
    EXPECT_EQ(copy->characterLimit(), 9);
    EXPECT_EQ(copy->activeTextColor(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(copy->caretColor(), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(copy->selectionColor(), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(copy->inputType(), InputType::Password);
    EXPECT_EQ(copy->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(copy->validation(), InputValidation::Float);
    EXPECT_EQ(copy->onReturnKey(), ReturnKeyBehaviour::NewLine);
    EXPECT_EQ(copy->label(), nullptr);
    // The limit of 9 leaves room after "v", so this typing changes the copy's value. The count
    // stays 0 because the original's handler did not come along.
    copy->Type("x");
    EXPECT_EQ(heard, 0);
}

}  // namespace
