// Buttons: the caption from the template's child and the record, the state colours and the
// enabled state at each pass, a button without caption, resizing and the caption's font.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "platform/base/Exception.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/framework/ui/toolkit/widgets/WidgetFixture.h"

using namespace Framework::QuorWin;
using namespace WidgetTesting;
using Engine::Color;

namespace {

using QRWButtonTest = WidgetFixture;

// Builds buttons from records and from scene templates and checks how the button and its caption
// label share the work. The caption is a child element made from the template's label; the
// button's text getters and setters pass through to it, and a button without one answers with
// defaults. State colours, the enabled state and localised text reach the widgets when Update
// runs, so the tests change a value, call Update and then read the components. Records start here
// as a 120 by 40 button saying "OK" and are adjusted before the button is made. Fonts, copies and
// clones are tested for handling the caption exactly once.
std::shared_ptr<QRWButtonModel> ButtonRecord(std::string id) {
    auto m = std::make_shared<QRWButtonModel>();
    m->Id = std::move(id), m->Width = 120, m->Height = 40;
    m->Text = "OK";
    return m;
}

// Gives null when the element is another class or null itself, so a test that depends on the class
// asserts on the result first.
std::shared_ptr<QRWButton> AsButton(const std::shared_ptr<QRWElement>& e) {
    return std::dynamic_pointer_cast<QRWButton>(e);
}

TEST_F(QRWButtonTest, TheCaptionIsTheTemplatesLabelChildWithTheRecordsStyle) {
    auto m = ButtonRecord("ok");
    // Nearly every style value differs from the others, so a value copied into the wrong property
    // shows up below.
    m->TextSize = 30, m->TextColor = "#FF0000", m->FontPath = "Fonts/Title.ttf";
    m->TextAlignment = QRWTextAlignment::Left, m->Overflow = QRWLabelOverflow::ResizeFreely;
    m->Effect = QRWLabelEffect::Outline, m->EffectX = 1, m->EffectY = 2, m->SpaceX = 3, m->SpaceY = 4, m->MaxLine = 5;
    m->TopGradientColor = "#111111", m->BottomGradientColor = "#222222", m->StrokeOrShadowColor = "#333333";
    auto button = AsButton(Child(m));
    ASSERT_NE(button, nullptr);
    QRWLabel* caption = button->Label();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Id(), "QRWButton_Label");
    EXPECT_EQ(caption->Anchor, static_cast<AnchorBitfield>(15));
    // The caption has to hang under the button both in the element tree and in the scene; the two
    // links are kept separately.
    EXPECT_EQ(caption->Parent(), button.get());
    EXPECT_EQ(caption->SceneObject()->name(), "QRWButton_Label");
    EXPECT_EQ(caption->SceneObject()->parent(), button->SceneObject());
    EXPECT_NE(button->ButtonComponent(), nullptr);
    // The record's size, not the caption's 40.
    EXPECT_EQ(button->TextSize(), 30);
    EXPECT_EQ(button->Text(), "OK");
    EXPECT_EQ(button->TextColor(), "#FF0000");
    EXPECT_EQ(button->FontPath(), "Fonts/Title.ttf");
    EXPECT_EQ(button->TextAlignment(), QRWTextAlignment::Left);
    EXPECT_EQ(button->Overflow(), QRWLabelOverflow::ResizeFreely);
    EXPECT_EQ(button->Effect(), QRWLabelEffect::Outline);
    EXPECT_FLOAT_EQ(button->EffectX(), 1);
    EXPECT_FLOAT_EQ(button->EffectY(), 2);
    EXPECT_EQ(button->SpaceX(), 3);
    EXPECT_EQ(button->SpaceY(), 4);
    EXPECT_EQ(button->MaxLine(), 5);
    EXPECT_EQ(button->TopGradientColor(), "#111111");
    EXPECT_EQ(button->BottomGradientColor(), "#222222");
    EXPECT_EQ(button->StrokeOrShadowColor(), "#333333");
    EXPECT_EQ(caption->VerticalAlign, QRWLabelVerticalAlign::Center);

    // A record of another class leaves the caption's 40.
    auto plain = QRWElement::Make<QRWButton>(ElementTesting::Box("b", {}, 100, 40));
    ASSERT_NE(plain->Label(), nullptr);
    EXPECT_EQ(plain->TextSize(), 40);

    // Resizing recomputes the caption's size from the record, however often.
    m = ButtonRecord("big");
    m->TextSize = 15;
    auto big = AsButton(Child(m));
    for (int i = 0; i < 3; ++i) {
        big->ResizeBy(1, 2);
        // The second factor of 2 turns the record's 15 into 30 on every round. Scaling the current
        // size instead would give 30, 60 and 120.
        EXPECT_EQ(big->TextSize(), 30);
    }
}

TEST_F(QRWButtonTest, EachPassColoursTheStatesAndShowsTheEnabledState) {
    auto m = ButtonRecord("ok");
    auto button = AsButton(Child(m));
    Widgets::Button* component = button->ButtonComponent();
    // Read before the first pass, so that they are the template's own colours whatever a pass
    // writes later.
    const Color templateDisabled = component->disabledColor();
    const Color templateNormal = component->defaultColor();
    Widgets::Label* captionWidget = button->Label()->SceneObject()->GetComponent<Widgets::Label>();

    // Without an element colour the template's colours stay.
    button->Update();
    EXPECT_EQ(component->defaultColor(), templateNormal);
    EXPECT_EQ(component->disabledColor(), templateDisabled);
    EXPECT_EQ(captionWidget->text(), "OK");

    button->SetEnabled(false);
    // The component and the widget are read after a pass, because that is when the button hands
    // its state on to them.
    button->Update();
    EXPECT_FALSE(component->isEnabled());
    EXPECT_EQ(component->state(), Widgets::ButtonState::Disabled);
    EXPECT_EQ(button->Widget()->color(), templateDisabled);
    // The caption is an element of its own, so the button has to pass the disabled state down to
    // it as well.
    EXPECT_FALSE(button->Label()->Enabled());
    EXPECT_FALSE(button->Label()->UserInteractionEnabled());
    button->SetEnabled(true);
    button->Update();
    EXPECT_TRUE(component->isEnabled());
    EXPECT_EQ(component->state(), Widgets::ButtonState::Normal);
    EXPECT_EQ(button->Widget()->color(), templateNormal);
    EXPECT_TRUE(button->Label()->Enabled());

    // An element colour, with the element's opacity, becomes all four state colours.
    button->Color = "#00FF00";
    button->SetOpacity(0.5f);
    button->Update();
    // "#00FF00" gives 0, 1, 0 and the opacity of 0.5 becomes the alpha.
    const Color green{0, 1, 0, 0.5f};
    EXPECT_EQ(component->defaultColor(), green);
    EXPECT_EQ(component->hover(), green);
    EXPECT_EQ(component->pressed(), green);
    // Disabled gets the same colour as the rest, so on a button with its own colour the state
    // colours no longer tell disabled from enabled.
    EXPECT_EQ(component->disabledColor(), green);
    EXPECT_EQ(button->Widget()->color(), green);
}

TEST_F(QRWButtonTest, ACaptionSetLocalisedIsLookedUpAgainAtThePass) {
    LocalizationManager::Instance()->SetTable(Framework::Localization::Language::ENGLISH, {{"ok", "Fine"}});
    auto button = AsButton(Child(ButtonRecord("ok")));
    // The flag marks "ok" as a key; the button keeps the key and the pass looks up "Fine" in the
    // table.
    button->SetText(std::optional<std::string>("ok"), true);
    EXPECT_TRUE(button->Label()->IsLocalized());
    button->Update();
    EXPECT_EQ(button->Label()->SceneObject()->GetComponent<Widgets::Label>()->text(), "Fine");
    // Unlike the text set above, this one is on the widget at once, without a pass.
    button->AssignText("now");
    EXPECT_EQ(button->Label()->SceneObject()->GetComponent<Widgets::Label>()->text(), "now");
}

TEST_F(QRWButtonTest, AButtonWithoutCaptionAnswersEmptyValuesAndIgnoresSetters) {
    // The template has a widget and a button component but no label child, so there is nothing to
    // make a caption from.
    Engine::GameObject* bare = Engine::GameObject::CreateTemplate("BareButton");
    bare->AddComponent<Widgets::Widget>();
    bare->AddComponent<Widgets::Button>();
    Engine::Resources::Register("GUI/Prefabs/BareButton", bare);
    auto m = ButtonRecord("bare");
    // The style is the prefab name under which the template was registered above, without its
    // directory.
    m->Style = "BareButton";
    m->TextSize = 30;
    auto button = AsButton(Child(m));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label(), nullptr);
    button->SetText(std::optional<std::string>("x"));
    button->SetText(std::optional<std::string>("x"), true);
    button->AssignText("x");
    button->SetTextSize(9);
    button->SetEffect(QRWLabelEffect::Shadow);
    EXPECT_EQ(button->Text(), "");
    EXPECT_EQ(button->TextColor(), "");
    EXPECT_EQ(button->FontPath(), "");
    // The record asked for 30 and the setter for 9, but text values live in the caption, so
    // without one neither is kept.
    EXPECT_EQ(button->TextSize(), 0);
    EXPECT_EQ(button->MaxLine(), 0);
    EXPECT_EQ(button->TextAlignment(), QRWTextAlignment::Left);
    // These answers are fixed fallbacks for a missing caption; callers cannot tell them from a
    // caption that really has these settings.
    EXPECT_EQ(button->Overflow(), QRWLabelOverflow::ShrinkContent);
    EXPECT_EQ(button->Effect(), QRWLabelEffect::None);
    EXPECT_FLOAT_EQ(button->EffectX(), 0);
    button->ResizeBy(1, 2);
    // Resizing and updating normally work on the caption too, so both must get through without it,
    // and neither may create one.
    button->Update();
    EXPECT_EQ(button->ChildrenCount(), 0);
}

TEST_F(QRWButtonTest, TheCaptionsFontIsRequiredResolvedAndReleasedOnce) {
    // The font is registered without an extension while the records name it with ".ttf"; both have
    // to lead to the same asset.
    Engine::Font* title = AddFont("Fonts/Title");
    auto m = ButtonRecord("ok");
    m->FontPath = "Fonts/Title.ttf";
    auto button = AsButton(Child(m));
    // Another label holds the same font.
    auto other = std::make_shared<QRWLabelModel>();
    other->Id = "other", other->FontPath = "Fonts/Title.ttf";
    auto label = std::dynamic_pointer_cast<QRWLabel>(window->AddChild(other));

    const std::vector<std::string> required = button->GetRequiredAssets();
    // The caption's font appears in the button's own list, so a loader that asks the button does
    // not need to know about the caption.
    EXPECT_NE(std::find(required.begin(), required.end(), "Fonts/Title.ttf"), required.end());
    LoadAndResolve(*button);
    LoadAndResolve(*label);
    // One reference for the button together with its caption and one for the separate label.
    EXPECT_EQ(RefCount("Fonts/Title.ttf"), 2);
    EXPECT_EQ(button->Label()->SceneObject()->GetComponent<Widgets::Label>()->trueTypeFont(), title);

    button->ReleaseAsset();
    // The caption belongs to the button, so its font must not be released once for each of them: 2
    // would drop to 0 and the font would be unloaded while the other label still shows it.
    EXPECT_EQ(RefCount("Fonts/Title.ttf"), 1);
    EXPECT_TRUE(assets->IsLoaded("Fonts/Title.ttf"));
    EXPECT_EQ(label->LabelFont(), title);
}

TEST_F(QRWButtonTest, TheFactoryBuildsButtonsAndACopyTakesTheCaptionStyle) {
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWButtonModel)), std::type_index(typeid(QRWButton)));
    EXPECT_EQ(PrefabCacheManager::GetDefaultPrefab(typeid(QRWButton)), "QuorWin_Button");
    auto m = ButtonRecord("ok");
    m->TextSize = 22;
    m->TextColor = "#FF0000";
    auto button = AsButton(QRWFactory::Create(m));
    ASSERT_NE(button, nullptr);

    // No record is given, so text, size and colour can come from the source button alone.
    auto copy = QRWElement::Make<QRWButton>(nullptr, nullptr, button.get());
    EXPECT_EQ(copy->Text(), "OK");
    EXPECT_EQ(copy->TextSize(), 22);
    EXPECT_EQ(copy->TextColor(), "#FF0000");

    auto container = ElementTesting::Window(ElementTesting::Box("box"));
    try {
        QRWElement::Make<QRWButton>(nullptr, nullptr, container.get());
        // Reached only if nothing was thrown; an exception of another type leaves the test and
        // fails it too.
        ADD_FAILURE() << "a button was copied from a container";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid argument, element is not a QRWButton");
    }
}

}  // namespace

namespace {

TEST_F(QRWButtonTest, ACloneHasOneCaptionCopiedFromTheSourcesCaption) {
    auto inner = std::make_shared<QRWLabelModel>();
    inner->Id = "badge", inner->Text = "3";
    auto m = ButtonRecord("ok");
    m->Children = {inner};
    m->TextSize = 22;
    auto button = AsButton(QRWFactory::Create(m));
    // The badge from the record plus the caption from the template.
    ASSERT_EQ(button->ChildrenCount(), 2);

    auto copy = std::dynamic_pointer_cast<QRWButton>(button->Clone());
    ASSERT_NE(copy, nullptr);
    // A clone makes a caption from its template and also copies the source's children. Copying the
    // caption among them would give 3 here.
    EXPECT_EQ(copy->ChildrenCount(), 2);
    ASSERT_NE(copy->Label(), nullptr);
    EXPECT_EQ(copy->Label()->Parent(), copy.get());
    EXPECT_EQ(copy->Label()->SceneObject()->parent(), copy->SceneObject());
    EXPECT_EQ(copy->FindChild("badge", false)->Id(), "badge");
    EXPECT_EQ(copy->Text(), "OK");
    EXPECT_EQ(copy->TextSize(), 22);
    int captions = 0;
    for (const auto& child : copy->Children()) captions += child->Id() == "QRWButton_Label" ? 1 : 0;
    EXPECT_EQ(captions, 1);
    // Counts label widgets in the scene, inactive ones included, so a spare caption object without
    // an element would be found as well: badge and caption make 2.
    EXPECT_EQ(copy->SceneObject()->GetComponentsInChildren<Widgets::Label>(true).size(), 2u);
}

}  // namespace
