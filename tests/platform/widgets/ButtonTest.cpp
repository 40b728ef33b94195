// The button component's state colours, the colour tween it shows them with, and the kit's
// selection notices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SelectionListener.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetKit.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Widgets;
using Engine::Color;
using Engine::GameObject;

namespace {

using ButtonTest = EngineTests::EngineTest;

// Four different greys, so a widget's colour tells which state it shows.
const Color normal{1, 1, 1, 1}, hover{0.9f, 0.9f, 0.9f, 1}, pressed{0.5f, 0.5f, 0.5f, 1}, disabled{0.2f, 0.2f, 0.2f, 1};

// Puts a widget on the same object, which takes the button's colours as long as no other target is
// set.
Button* MakeButton(GameObject* o) {
    o->AddComponent<Widget>();
    auto* button = o->AddComponent<Button>();
    button->SetDefaultColor(normal);
    button->SetHover(hover);
    button->SetPressed(pressed);
    button->SetDisabledColor(disabled);
    return button;
}

TEST_F(ButtonTest, StatesSetAtOnceColourTheWidgetAndOthersTweenTowardsTheirColour) {
    GameObject* o = GameObject::Create("ok");
    Button* button = MakeButton(o);
    Widget* widget = o->GetComponent<Widget>();
    EXPECT_EQ(button->ColorOf(ButtonState::Hover), hover);

    // With true the colour is applied within the call. With false, as below, it is left to a tween
    // over the button's duration.
    button->SetState(ButtonState::Pressed, true);
    EXPECT_EQ(button->state(), ButtonState::Pressed);
    EXPECT_EQ(widget->color(), pressed);

    button->SetDuration(1);
    button->SetState(ButtonState::Disabled, false);
    EXPECT_EQ(widget->color(), pressed);  // nothing before the next update
    Step(0.5);
    // Halfway between pressed and disabled: (0.5 + 0.2) / 2 = 0.35.
    EXPECT_NEAR(widget->color().r, 0.35f, 1e-4);
    Step(0.5);
    EXPECT_EQ(widget->color(), disabled);
    Step(0.5);
    EXPECT_EQ(widget->color(), disabled);
    // The tween component stays on the object once it has finished but is switched off, so it
    // stops writing the colour.
    EXPECT_FALSE(o->GetComponent<TweenColor>()->enabled());

    // Disabling shows the disabled state at once, enabling the normal one.
    button->SetState(ButtonState::Hover, true);
    button->SetIsEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->state(), ButtonState::Disabled);
    EXPECT_EQ(widget->color(), disabled);
    button->SetIsEnabled(true);
    EXPECT_EQ(button->state(), ButtonState::Normal);
    EXPECT_EQ(widget->color(), normal);
}

TEST_F(ButtonTest, ATargetObjectTakesTheColoursAndACopyKeepsColoursAndSprite) {
    GameObject* o = GameObject::Create("ok");
    Button* button = MakeButton(o);
    button->SetNormalSprite("btn_green");
    GameObject* frame = GameObject::Create("frame");
    Widget* target = frame->AddComponent<Widget>();
    // From here on the colours go to the frame's widget. The button's own widget stays white.
    button->SetTweenTarget(frame);
    button->SetState(ButtonState::Disabled, true);
    EXPECT_EQ(target->color(), disabled);
    EXPECT_EQ(o->GetComponent<Widget>()->color(), Color::white());

    // The copy takes over the colours, the sprite name and the current state.
    GameObject* copy = Engine::Object::Instantiate(o);
    auto* c = copy->GetComponent<Button>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->normalSprite(), "btn_green");
    EXPECT_EQ(c->disabledColor(), disabled);
    EXPECT_EQ(c->hover(), hover);
    EXPECT_EQ(c->state(), ButtonState::Disabled);
    // The target is not carried over: the original colours the frame, the copy its own object.
    EXPECT_EQ(c->tweenTarget(), copy);
}

// A component that is also a listener, so the kit can find it on an object. Each instance keeps
// its own list of notices in the order they came.
class Listening : public Engine::Component, public SelectionListener {
public:
    void OnSelect(bool selected) override { heard.push_back(selected ? "select" : "deselect"); }
    void OnClick() override { heard.push_back("click"); }
    std::vector<std::string> heard;
};

// Two listeners sit on the object with a widget between them and a third on its child, to show
// that the notices reach more than the first one found and do not go down the hierarchy.
TEST_F(ButtonTest, SelectionNoticesReachEveryListenerOfTheObjectOnly) {
    GameObject* o = GameObject::Create("input");
    GameObject* child = GameObject::Create("child");
    child->SetParent(o);
    auto* first = o->AddComponent<Listening>();
    o->AddComponent<Widget>();
    auto* second = o->AddComponent<Listening>();
    auto* below = child->AddComponent<Listening>();
    WidgetKit::NotifySelect(o, true);
    WidgetKit::NotifyClick(o);
    WidgetKit::NotifySelect(o, false);
    // A null object is accepted and adds nothing to the lists.
    WidgetKit::NotifySelect(nullptr, true);
    const std::vector<std::string> expected{"select", "click", "deselect"};
    EXPECT_EQ(first->heard, expected);
    EXPECT_EQ(second->heard, expected);
    EXPECT_TRUE(below->heard.empty());
}

}  // namespace
