// Edit texts: the inner label and the input from the template, the text and the placeholder,
// typed text shown as typed and passwords masked, the focus colours, submission with and
// without the element enabled, the input settings at each pass, the error line and the label's
// font.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/elements/SelectDispatcher.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetKit.h"
#include "tests/framework/ui/toolkit/widgets/WidgetFixture.h"

using namespace Framework::QuorWin;
using namespace WidgetTesting;
using Framework::Localization::Language;

namespace {

// Exercises the text field element, which joins a platform input component with an inner label
// that displays its text. Typing and submitting are simulated on the input, and the tests follow
// the change into the element's text, the label's widget, the host handlers and the script. Some
// values reach the widgets at once, while others, such as the character limit, are expected after
// Update. Where a text came from matters: text set from code is a localisation key with markup,
// typed text is shown literally and a password is masked. Edit builds a field from a record inside
// the window, and Shown gets the widget whose text and colour the user sees.
class QRWEditTextTest : public WidgetFixture {
protected:
    // The base fixture comes first. The program module and the event types are registered for the
    // test that attaches a script and expects its handlers to run.
    void SetUp() override {
        WidgetFixture::SetUp();
        QuorScript::RegisterProgramModule();
        using Framework::TypeOf;
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWEditText>(), TypeOf<QRWEditTextModel>(), TypeOf<QRWContainer>());
    }

    std::shared_ptr<QRWEditText> Edit(const std::shared_ptr<QRWEditTextModel>& m) {
        return std::dynamic_pointer_cast<QRWEditText>(Child(m));
    }
    // Reads what is on screen; the element's own Text can differ from it, for instance for a key
    // or a password.
    static Widgets::Label* Shown(const QRWEditText& edit) {
        return edit.Label()->SceneObject()->GetComponent<Widgets::Label>();
    }
};

// Each role has a colour of its own, so a label or input that takes the wrong one is caught. The
// placeholder is set too, so an empty field still has something to show.
std::shared_ptr<QRWEditTextModel> EditRecord(std::string id) {
    auto m = std::make_shared<QRWEditTextModel>();
    m->Id = std::move(id), m->Width = 300, m->Height = 60;
    m->TextColor = "#000000", m->PlaceHolder = "hint", m->PlaceHolderColor = "#808080";
    m->EditionColor = "#0000FF", m->CaretColor = "#00FF00", m->SelectionColor = "#FF00FF";
    return m;
}

// Turns the expected string into a colour through the toolkit's own parser, as the widgets hold
// colours and not strings.
Engine::Color ColorOf(const char* text) {
    return QRWUtils::ColorFromString(std::string(text), 1);
}

TEST_F(QRWEditTextTest, ARecordBuildsAnEditTextOverTheTemplatesInputAndLabel) {
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWEditTextModel)), std::type_index(typeid(QRWEditText)));
    auto m = EditRecord("name");
    m->Text = "Bob", m->TextSize = 22, m->FontPath = "Fonts/Body.ttf", m->MaxCharacters = 8, m->MaxLine = 2;
    m->TextAlignment = QRWTextAlignment::Right, m->Effect = QRWLabelEffect::Shadow, m->EffectX = 2;
    // Margin and anchor place the field as a whole. The label must not take them over, or it would
    // be shifted a second time inside the field.
    m->LeftMargin = 5, m->Anchor = "Left";
    auto edit = Edit(m);
    ASSERT_NE(edit, nullptr);
    QRWLabel* label = edit->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Id(), "QRWEdit_Label");
    EXPECT_EQ(label->Parent(), edit.get());
    EXPECT_EQ(label->SceneObject()->parent(), edit->SceneObject());
    EXPECT_EQ(label->Anchor, static_cast<AnchorBitfield>(15));
    EXPECT_EQ(label->LeftMargin, 0);
    EXPECT_EQ(label->Script(), nullptr);
    EXPECT_EQ(edit->TextSize(), 22);
    EXPECT_EQ(edit->FontPath(), "Fonts/Body.ttf");
    EXPECT_EQ(edit->TextAlignment(), QRWTextAlignment::Right);
    EXPECT_EQ(edit->Effect(), QRWLabelEffect::Shadow);
    EXPECT_FLOAT_EQ(edit->EffectX(), 2);

    Widgets::Input* input = edit->InputComponent();
    ASSERT_NE(input, nullptr);
    // The input and the element work on one and the same label widget, so what either of them
    // writes is what is shown.
    EXPECT_EQ(input->label(), Shown(*edit));
    EXPECT_EQ(input->value(), "Bob");
    EXPECT_EQ(input->defaultText(), "hint");
    EXPECT_EQ(input->activeTextColor(), ColorOf("#0000FF"));
    EXPECT_EQ(input->caretColor(), ColorOf("#00FF00"));
    EXPECT_EQ(input->selectionColor(), ColorOf("#FF00FF"));
    EXPECT_NE(edit->SceneObject()->GetComponent<Events::SelectDispatcher>(), nullptr);
    // The limit of 8 is checked after a pass, whereas the value, the placeholder and the colours
    // were already on the input when it was built.
    edit->Update();
    EXPECT_EQ(input->characterLimit(), 8);
    EXPECT_EQ(Shown(*edit)->text(), "Bob");

    // A copy takes the values and makes its label from its own template.
    auto copy = std::dynamic_pointer_cast<QRWEditText>(edit->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Text(), "Bob");
    EXPECT_EQ(copy->PlaceHolder(), "hint");
    EXPECT_EQ(copy->MaxCharacters, 8);
    EXPECT_EQ(copy->TextSize(), 22);
    ASSERT_NE(copy->Label(), nullptr);
    // A different label but just one child: the source's label is not cloned on top of the one
    // made from the template.
    EXPECT_NE(copy->Label(), edit->Label());
    EXPECT_EQ(copy->Children().size(), 1u);
}

TEST_F(QRWEditTextTest, ATemplateWithoutTheLabelOrACopyOfAnotherClassIsRefused) {
    Engine::GameObject* bare = Engine::GameObject::CreateTemplate("BareInput");
    // The input alone is not enough. A field needs a label to show its text, so construction stops
    // with an exception instead of leaving a field without one.
    bare->AddComponent<Widgets::Input>();
    Engine::Resources::Register(std::string(PrefabCacheManager::FallbackDirectory) + "/BareInput", bare);
    auto m = EditRecord("bare");
    m->Style = "BareInput";
    try {
        QRWElement::Make<QRWEditText>(m);
        FAIL() << "built without a label";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Failed to find label game object");
    }

    // A label also carries text and style, but it lacks the input settings a copy would need, so
    // sharing those properties does not make it a valid source.
    auto label = QRWElement::Make<QRWLabel>(std::make_shared<QRWLabelModel>());
    try {
        QRWElement::Make<QRWEditText>(nullptr, nullptr, label.get());
        FAIL() << "copied a label";
    } catch (const Base::ArgumentException& e) {
        // Looks for the text within the message, so the exception may add words of its own around
        // it.
        EXPECT_NE(std::string(e.what()).find("Invalid argument, element is not a QRWEditText"), std::string::npos);
    }
}

TEST_F(QRWEditTextTest, TheLabelShowsTheTextOrElseThePlaceholderInItsColour) {
    LocalizationManager::Instance()->SetTable(Language::ENGLISH, {{"hint", "Your name"}, {"greeting", "Hello"}});
    auto edit = Edit(EditRecord("name"));
    Widgets::Input* input = edit->InputComponent();
    Widgets::Label* shown = Shown(*edit);
    edit->Update();
    // The record's placeholder "hint" is itself a key and is looked up like other text set from
    // code.
    EXPECT_EQ(shown->text(), "Your name");
    EXPECT_EQ(shown->color(), ColorOf("#808080"));

    edit->SetText(std::string("greeting"));  // set from code: a key
    edit->Update();
    EXPECT_EQ(shown->text(), "Hello");
    EXPECT_EQ(shown->color(), ColorOf("#000000"));
    // The input keeps the key while the label shows its translation, so the value read back is
    // never the translated "Hello".
    EXPECT_EQ(input->value(), "greeting");

    // Clearing empties the element and the input at once; the placeholder and its colour are back
    // on the label after the pass.
    edit->ClearText();
    edit->Update();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(input->value(), "");
    EXPECT_EQ(shown->text(), "Your name");
    EXPECT_EQ(shown->color(), ColorOf("#808080"));

    // Neither text nor placeholder: the label keeps what it shows.
    edit->SetPlaceHolder(std::string());
    edit->Update();
    EXPECT_EQ(input->defaultText(), "");
    // The placeholder is gone from the input, but with nothing to write the pass leaves the old
    // words on the label.
    EXPECT_EQ(shown->text(), "Your name");
}

TEST_F(QRWEditTextTest, TypedTextShowsAsTypedAndAPasswordNeverInTheClear) {
    LocalizationManager::Instance()->SetTable(Language::ENGLISH, {{"greeting", "Hello"}});
    struct Case {
        QRWInputType type;
        const char* typed;
        const char* shown;
    };
    // The typed texts are chosen to go wrong if treated as code text: one is a key in the table,
    // another holds a colour tag.
    const Case cases[] = {
        {QRWInputType::Standard, "greeting", "greeting"},          // a key, not looked up
        {QRWInputType::Standard, "[FF0000]red[-]", "[FF0000]red[-]"},  // a colour tag, not a colour
        {QRWInputType::Password, "greeting", "********"},
        {QRWInputType::Password, "h\xC3\xA9llo", "*****"},  // one mask per character, not per byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto m = EditRecord("typed");
        m->InputType = c.type;
        auto edit = Edit(m);
        Widgets::Input* input = edit->InputComponent();
        Widgets::Label* shown = Shown(*edit);
        input->Type(c.typed);
        EXPECT_EQ(edit->Text(), c.typed);
        // Checked before a pass and again after one: typing refreshes the label directly, and the
        // pass must not undo that by looking the text up or unmasking it.
        EXPECT_EQ(shown->text(), c.shown);
        edit->Update();
        EXPECT_EQ(shown->text(), c.shown);
        // With markup off, the label prints the brackets of a tag instead of reading them.
        EXPECT_FALSE(shown->supportEncoding());
        EXPECT_EQ(shown->color(), ColorOf("#000000"));
        // Submitting must not change where the text came from; typed text stays literal in the
        // passes that follow.
        input->Submit();
        edit->Update();
        EXPECT_EQ(shown->text(), c.shown);
        EXPECT_EQ(input->value(), c.typed);
        // Text set from code is a key again, read with its markup (still masked as a password).
        edit->SetText(std::string("greeting"));
        edit->Update();
        // For a password the key itself is masked, giving 8 marks for "greeting"; masking the
        // translation "Hello" would give 5.
        EXPECT_EQ(shown->text(), c.type == QRWInputType::Password ? "********" : "Hello");
        EXPECT_EQ(shown->supportEncoding(), c.type != QRWInputType::Password);
    }
}

TEST_F(QRWEditTextTest, FocusAndSubmissionColourTheLabelAndReachHandlersAndTheScript) {
    auto edit = Edit(EditRecord("name"));
    // Each script handler raises a counter of its own, so a missing, doubled or misdirected event
    // shows in the numbers.
    edit->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(std::string(
        "int selected = 0;\nint unselected = 0;\nint validated = 0;\n"
        "void OnEditTextSelected(QRWElement e) { selected = selected + 1; }\n"
        "void OnEditTextUnselected(QRWElement e) { unselected = unselected + 1; }\n"
        "void OnEditTextValidated(QRWElement e) { validated = validated + 1; }")));
    // Reads the variable from the attached script at the time of the call, so it can be used again
    // after further events.
    auto count = [&](const char* name) { return edit->Script()->GetVariable(name)->GetValue().As<int>(); };
    std::vector<std::string> heard;
    edit->OnSelected.Add([&](QRWEditText* e) { heard.push_back("selected " + e->Id().value_or("")); });
    edit->OnDeselected.Add([&](QRWEditText*) { heard.push_back("deselected"); });
    edit->OnSubmit.Add([&](QRWEditText* e) { heard.push_back("submit " + e->Text()); });
    Widgets::Input* input = edit->InputComponent();
    Widgets::Label* shown = Shown(*edit);

    // Focus arrives as the toolkit's select notice on the field's scene object, the same way a
    // user's click would be reported.
    Widgets::WidgetKit::NotifySelect(edit->SceneObject(), true);
    EXPECT_EQ(edit->Label()->TextColor(), "#0000FF");
    EXPECT_EQ(shown->color(), ColorOf("#0000FF"));
    input->Type("Ann");
    input->PressReturn();
    // The edition colour ends with the submission, before the field has lost the focus.
    EXPECT_EQ(shown->color(), ColorOf("#000000"));
    Widgets::WidgetKit::NotifySelect(edit->SceneObject(), false);
    // The submit handler already sees the new text, and the submission is heard before the loss of
    // focus.
    EXPECT_EQ(heard, (std::vector<std::string>{"selected name", "submit Ann", "deselected"}));
    EXPECT_EQ(count("selected"), 1);
    EXPECT_EQ(count("validated"), 1);
    EXPECT_EQ(count("unselected"), 1);

    // Disabled: the text still refreshes and the script hears it, the host handlers do not.
    edit->SetEnabled(false);
    // Typing adds to what is there, so "Ann" becomes "Anne".
    input->Type("e");
    input->Submit();
    EXPECT_EQ(shown->text(), "Anne");
    EXPECT_EQ(count("validated"), 2);
    // Still the three entries from before, while the script's count went from 1 to 2.
    EXPECT_EQ(heard.size(), 3u);

    edit->SetEnabled(true);
    // Removes the host's submit handlers but not the script's, which is why the script count still
    // rises to 3 with the field enabled again.
    edit->ClearOnSubmitHook();
    input->Submit();
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(count("validated"), 3);
}

TEST_F(QRWEditTextTest, EachPassGivesTheInputItsSettingsAndOnlyDefaultForcesOneLine) {
    struct Case {
        QRWReturnKeyBehaviour behaviour;
        Widgets::ReturnKeyBehaviour onReturn;
        int maxLineCount;
    };
    const Case cases[] = {
        {QRWReturnKeyBehaviour::Default, Widgets::ReturnKeyBehaviour::Default, 1},
        {QRWReturnKeyBehaviour::NewLine, Widgets::ReturnKeyBehaviour::NewLine, 3},
        {QRWReturnKeyBehaviour::Submit, Widgets::ReturnKeyBehaviour::Submit, 3},
    };
    for (const Case& c : cases) {
        auto m = EditRecord("settings");
        m->ReturnKeyBehaviour = c.behaviour, m->MaxLine = 3, m->MaxCharacters = 4;
        m->KeyboardType = QRWKeyboardType::Email, m->ValidationType = QRWValidationType::Integer;
        m->InputType = QRWInputType::AutoCorrect;
        auto edit = Edit(m);
        // The pass has to come before typing, as it gives the input the limit and the validation
        // that the typed text is held to.
        edit->Update();
        Widgets::Input* input = edit->InputComponent();
        EXPECT_EQ(input->onReturnKey(), c.onReturn);
        EXPECT_EQ(input->label()->maxLineCount(), c.maxLineCount);
        EXPECT_EQ(input->keyboardType(), Widgets::KeyboardType::EmailAddress);
        EXPECT_EQ(input->validation(), Widgets::InputValidation::Integer);
        EXPECT_EQ(input->inputType(), Widgets::InputType::AutoCorrect);
        input->Type("123456");
        // The limit of 4 cuts "123456" to "1234"; all six are digits, so the integer validation is
        // not what removed the last two.
        EXPECT_EQ(edit->Text(), "1234");
    }
}

TEST_F(QRWEditTextTest, DisplayErrorKeepsOneRedErrorLineUntilCleared) {
    LocalizationManager::Instance()->SetTable(Language::ENGLISH, {{"bad_name", "Not a name"}});
    auto edit = Edit(EditRecord("name"));
    edit->Update();
    edit->DisplayError(std::string("first"), 0);
    // The second error takes the place of the first, so calling this repeatedly does not pile up
    // lines under the field.
    edit->DisplayError(std::string("bad_name"), 0);
    int errors = 0;
    for (const auto& child : edit->Children()) errors += child->Id() == "Error";
    EXPECT_EQ(errors, 1);
    auto error = std::dynamic_pointer_cast<QRWLabel>(edit->FindChild(std::string("Error"), true));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->TextColor(), "FF0000");
    // The error line takes the 300 by 60 of the field, and its font size is that of the label in
    // use.
    EXPECT_FLOAT_EQ(error->Width, 300);
    EXPECT_FLOAT_EQ(error->Height, 60);
    EXPECT_EQ(error->TextSize, edit->InputComponent()->label()->fontSize());
    Widgets::Label* widget = error->SceneObject()->GetComponent<Widgets::Label>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text(), "Not a name");  // laid out at once
    // AnimateElement plays nothing and just logs, so its log entries are the one sign that a shake
    // was asked for.
    auto animationRequests = [&] {
        return std::count_if(logger->entries.begin(), logger->entries.end(),
                             [](const auto& e) { return e.message.find("AnimateElement") != std::string::npos; });
    };
    EXPECT_EQ(animationRequests(), 0);  // no shake for 0
    // A duration above 0 asks for one animation, even though the same error is already on display.
    edit->DisplayError(std::string("bad_name"), 0.5f);
    EXPECT_EQ(animationRequests(), 1);

    edit->ClearError();
    EXPECT_EQ(edit->FindChild(std::string("Error"), true), nullptr);
    // The local pointer keeps the object alive, so it can still be asked whether it was destroyed
    // and not merely taken out of the field.
    EXPECT_TRUE(error->IsDestroyed());
    edit->ClearError();  // nothing to clear
}

TEST_F(QRWEditTextTest, TheLabelsFontIsRequiredResolvedAndReleasedOnce) {
    Engine::Font* body = AddFont("Fonts/Body");
    auto m = EditRecord("name");
    m->FontPath = "Fonts/Body.ttf";
    auto edit = Edit(m);
    auto other = std::make_shared<QRWLabelModel>();
    other->Id = "other", other->FontPath = "Fonts/Body.ttf";
    auto label = std::dynamic_pointer_cast<QRWLabel>(window->AddChild(other));

    const std::vector<std::string> required = edit->GetRequiredAssets();
    // The font belongs to the inner label, yet the field has to name it, since the field is what
    // gets loaded here.
    EXPECT_NE(std::find(required.begin(), required.end(), "Fonts/Body.ttf"), required.end());
    LoadAndResolve(*edit);
    LoadAndResolve(*label);
    EXPECT_EQ(RefCount("Fonts/Body.ttf"), 2);
    EXPECT_EQ(Shown(*edit)->trueTypeFont(), body);

    edit->ReleaseAsset();
    // Field and inner label count as one holder, so the release takes 2 to 1. A second release for
    // the label would take the font away from the other label, which still uses it.
    EXPECT_EQ(RefCount("Fonts/Body.ttf"), 1);
    EXPECT_EQ(label->LabelFont(), body);
}

}  // namespace
