// Colours: the stored text forms, the button's state colours, text colours reaching a
// button's caption, gradients, outlines and their passes, and the lookups by child name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/Color3Data.h"
#include "framework/data/Color4Data.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/ui/toolkit/model/QRWColor.h"
#include "platform/engine/ColorUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/Widget.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

using namespace UIUtilsTesting;
using Engine::Color;

namespace {

// Sets colours through UIUtils in each accepted form, then reads back two things: the text the
// element stores and the colour its widget shows. Label() and Button() build a model and pass it
// to the fixture's Child, so the elements sit in the fixture's window and can be found there by
// id. Other cases build bare scene objects with widget components, to reach the overloads that
// take no element. ExpectColor does the comparing of shown colours, while stored texts are
// compared exactly, prefix and letter case included.
class UIUtilsColorsTest : public UIUtilsFixture {
protected:
    // The cast gives null unless Child builds a QRWLabel from this model, and the tests
    // dereference the result directly. The id is a parameter so that lookup cases can name the
    // label.
    std::shared_ptr<QRWLabel> Label(std::string id = "title") {
        auto m = std::make_shared<QRWLabelModel>();
        m->Id = std::move(id), m->Width = 200, m->Height = 40, m->Text = "Hello";
        return std::dynamic_pointer_cast<QRWLabel>(Child(m));
    }
    std::shared_ptr<QRWButton> Button() {
        auto m = std::make_shared<QRWButtonModel>();
        m->Id = "ok", m->Width = 120, m->Height = 40, m->Text = "OK";
        return std::dynamic_pointer_cast<QRWButton>(Child(m));
    }
};

// The tolerance is smaller than one colour step (1/255 is about 0.0039), so a channel that is off
// by a single step fails while float rounding passes.
void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-3);
    EXPECT_NEAR(got.g, want.g, 1e-3);
    EXPECT_NEAR(got.b, want.b, 1e-3);
    EXPECT_NEAR(got.a, want.a, 1e-3);
}

TEST_F(UIUtilsColorsTest, TheElementStoresTheHtmlFormOfEveryColourFormAndTheToolkitFormOfAQRWColor) {
    auto e = Child(ElementTesting::Leaf("area"));
    const Framework::Data::Color3Data c3(255, 128, 0);
    const Framework::Data::Color4Data c4(0, 0, 255, 255);
    // The text and the shown colour are checked separately because the text has no alpha: red at
    // 0.5 is stored as "FF0000" but still shown with alpha 0.5.
    struct Case {
        std::function<void()> set;
        std::string stored;
        Color shown;
    };
    // The cases run in order on one element. The last one leaves "0x00FF00" stored, which the
    // do-nothing checks after the loop compare against, so a case added at the end changes what
    // they must expect.
    const std::vector<Case> cases = {
        {[&] { UIUtils::SetColor(e.get(), "0xff8000"); }, "FF8000", {1, 128 / 255.0f, 0, 1}},
        {[&] { UIUtils::SetColor(e.get(), "#00ff00"); }, "00FF00", {0, 1, 0, 1}},
        {[&] { UIUtils::SetColor(e.get(), "nonsense"); }, "FFFFFF", Color::white()},
        {[&] { UIUtils::SetColor(e.get(), &c3); }, "FF8000", {1, 128 / 255.0f, 0, 1}},
        {[&] { UIUtils::SetColor(e.get(), &c4); }, "0000FF", {0, 0, 1, 1}},
        {[&] { UIUtils::SetColor(e.get(), Color{1, 0, 0, 0.5f}); }, "FF0000", {1, 0, 0, 0.5f}},
        {[&] { UIUtils::SetColor(e.get(), QRWColor("#00FF00")); }, "0x00FF00", {0, 1, 0, 1}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].set();
        EXPECT_EQ(e->Color, cases[i].stored) << i;
        ExpectColor(UIUtils::GetColor(e->SceneObject()), cases[i].shown);
    }
    // The forms that do nothing: an empty text, a null Color3Data.
    UIUtils::SetColor(e.get(), "");
    // The cast picks the overload, as a bare nullptr does not say which pointer type is meant.
    UIUtils::SetColor(e.get(), static_cast<UIUtils::C3>(nullptr));
    EXPECT_EQ(e->Color, "0x00FF00");
    // A null Color4Data is white.
    UIUtils::SetColor(e.get(), static_cast<UIUtils::C4>(nullptr));
    EXPECT_EQ(e->Color, "FFFFFF");
}

// One call has to write the button's default, hover and pressed colours and both ends of the
// tween. Any of them left at the old colour could bring it back on a state change or on the
// tween's next step.
TEST_F(UIUtilsColorsTest, AButtonKeepsTheColourWhenHoveredAndPressed) {
    Engine::GameObject* o = Engine::GameObject::Create("b");
    o->AddComponent<Widgets::Widget>();
    auto* button = o->AddComponent<Widgets::Button>();
    // The tween exists and heads for white before SetColor runs, so reading red at both ends shows
    // that the call rewrote it.
    auto* tween = Widgets::TweenColor::Begin(o, 0.2f, Color::white());
    UIUtils::SetColor(o->transform(), "#FF0000");
    const Color red{1, 0, 0, 1};
    ExpectColor(button->defaultColor(), red);
    ExpectColor(button->hover(), red);
    ExpectColor(button->pressed(), red);
    ExpectColor(tween->from(), red);
    ExpectColor(tween->to(), red);
    ExpectColor(UIUtils::GetColor(o), red);
    // An input's active text colour follows both colourings.
    Engine::GameObject* field = Engine::GameObject::Create("field");
    auto* input = field->AddComponent<Widgets::Input>();
    UIUtils::SetColor(field, Color{0, 0, 1, 1});
    ExpectColor(input->activeTextColor(), {0, 0, 1, 1});
    UIUtils::SetTextColor(field, "#00FF00");
    ExpectColor(input->activeTextColor(), {0, 1, 0, 1});
    // Without a widget the colour read is white.
    ExpectColor(UIUtils::GetColor(Engine::GameObject::Create("bare")), Color::white());
}

TEST_F(UIUtilsColorsTest, ChildLookupsColourTheDescendantAndIgnoreAMissingName) {
    auto label = Label("deep");
    UIUtils::SetColor(window.get(), "deep", "#0000FF");
    EXPECT_EQ(label->Color, "0000FF");
    UIUtils::SetColor(window.get(), "nobody", "#FF0000");
    EXPECT_EQ(label->Color, "0000FF");
    // Under a scene object, a path of names.
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::GameObject* a = Engine::GameObject::Create("a");
    Engine::GameObject* b = Engine::GameObject::Create("b");
    a->SetParent(root);
    b->SetParent(a);
    auto* widget = b->AddComponent<Widgets::Widget>();
    UIUtils::SetColor(root, "a/b", Color{0, 1, 0, 1});
    ExpectColor(widget->color(), {0, 1, 0, 1});
    // Green is already in place and the call asks for red, so a search that went deeper than
    // direct children would show up as a changed colour.
    UIUtils::SetColor(root, "b", Color{1, 0, 0, 1});  // not a direct child
    ExpectColor(widget->color(), {0, 1, 0, 1});
}

TEST_F(UIUtilsColorsTest, SetTextColorOnAButtonReachesItsCaptionWhileSetColorColoursTheButton) {
    auto button = Button();
    UIUtils::SetTextColor(button.get(), "#FF0000");
    EXPECT_EQ(button->TextColor(), "FF0000");
    // The caption is an element of its own with its own scene object, so its widget is a different
    // one from the button's.
    auto* captionWidget = button->Label()->SceneObject()->GetComponent<Widgets::Label>();
    ExpectColor(captionWidget->color(), {1, 0, 0, 1});
    // Green follows the red caption text on purpose: the button turns green while the caption
    // stays red, which shows that the two colours are kept apart.
    UIUtils::SetColor(button.get(), "#00FF00");
    ExpectColor(button->SceneObject()->GetComponent<Widgets::Widget>()->color(), {0, 1, 0, 1});
    ExpectColor(captionWidget->color(), {1, 0, 0, 1});
    // A label's own widget.
    auto label = Label();
    UIUtils::SetTextColor(label.get(), Color{0, 0, 1, 1});
    EXPECT_EQ(label->TextColor(), "0000FF");
    ExpectColor(label->SceneObject()->GetComponent<Widgets::Label>()->color(), {0, 0, 1, 1});
}

TEST_F(UIUtilsColorsTest, SetGradientColorStoresTheTextsAndTurnsTheLabelWhite) {
    auto label = Label();
    // Red comes first so that the white checked below must come from SetGradientColor and not from
    // the label's starting colour.
    UIUtils::SetTextColor(label.get(), "#FF0000");
    UIUtils::SetGradientColor(label.get(), "0x00ff00", "#0000FF");
    // Gradient texts are kept exactly as given, prefix and case included, whereas SetColor turns
    // "#00ff00" into "00FF00".
    EXPECT_EQ(label->TopGradientColor, "0x00ff00");
    EXPECT_EQ(label->BottomGradientColor, "#0000FF");
    auto* widget = label->SceneObject()->GetComponent<Widgets::Label>();
    EXPECT_TRUE(widget->applyGradient());
    ExpectColor(widget->color(), Color::white());
    ExpectColor(widget->gradientTop(), {0, 1, 0, 1});
    ExpectColor(widget->gradientBottom(), {0, 0, 1, 1});
}

TEST_F(UIUtilsColorsTest, SetStrokeColorLaysOutTextElementsOnlyAndOthersRunNoPass) {
    auto label = Label();
    // Marking the label first makes the pass observable: the flag is clear afterwards only if
    // SetStrokeColor laid the label out.
    label->MarkUpdatedNeeded();
    UIUtils::SetStrokeColor(label.get(), "#123456");
    EXPECT_EQ(label->StrokeOrShadowColor, "#123456");
    EXPECT_FALSE(label->NeedsLocalUpdate());
    auto button = Button();
    // A Color has no text of its own, so its HTML form is stored, without the "#" that a given
    // text keeps.
    UIUtils::SetStrokeColor(button.get(), Color{1, 0, 0, 1});
    EXPECT_EQ(button->StrokeOrShadowColor(), "FF0000");
    auto edit = Edit();
    UIUtils::SetStrokeColor(edit.get(), "#00FF00");
    EXPECT_EQ(edit->StrokeOrShadowColor(), "#00FF00");
    auto plain = Child(ElementTesting::Leaf("area"));
    // The same mark as on the label, but here it must survive, since a plain leaf gets no layout
    // pass from the call.
    plain->MarkUpdatedNeeded();
    UIUtils::SetStrokeColor(plain.get(), "#123456");
    EXPECT_TRUE(plain->NeedsLocalUpdate());
}

TEST_F(UIUtilsColorsTest, TheHtmlFormRoundsEachChannel) {
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex. The alpha of 0 leaves no trace in
    // the text.
    EXPECT_EQ(Engine::ColorUtility::ToHtmlStringRGB({1, 0.5f, 0, 0}), "FF8000");
    // Channels outside 0 to 1 are clamped, so 2 gives FF and -1 gives 00. 0.0039 * 255 is about
    // 0.99 and rounds to 01, where cutting off the fraction would give 00.
    EXPECT_EQ(Engine::ColorUtility::ToHtmlStringRGB({2, -1, 0.0039f, 1}), "FF0001");
}

// The script passes an element and a text, so the call must land on that overload and not on one
// for scene objects, child names or other colour forms. Two different colours show which function
// wrote which property.
TEST_F(UIUtilsColorsTest, ScriptsPickTheColourOverloadByTheArgumentKinds) {
    auto label = Label("t");
    QuorScript::QuorScriptProgram p(
        "void Go(QRWElement e) { UIUtils.SetColor(e, \"#FF0000\"); UIUtils.SetTextColor(e, \"#00FF00\"); }");
    const Framework::Any args[] = {label->AsScriptValue()};
    p.Exec("Go", args);
    EXPECT_EQ(label->Color, "FF0000");
    EXPECT_EQ(label->TextColor(), "00FF00");
}

}  // namespace
