// Click scaling set-up: the component a layout or a template names becomes the fast
// behaviour with the component's settings, the press scales follow the render scale, and
// the set-up that every layout pass runs again hooks the touch hub once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/behaviours/BaseClickScaleAnimation.h"
#include "framework/ui/behaviours/ClickScale.h"
#include "framework/ui/behaviours/ClickScaleFast.h"
#include "platform/base/Exception.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Widget.h"
#include "tests/framework/ui/behaviours/ClickScaleFixture.h"

namespace ClickScaleTesting {
namespace {

using Framework::UI::BaseClickScaleAnimation;
using Framework::UI::ClickScale;

class ClickScaleTest : public ClickScaleFixture {};

// Looked up by name, "Behaviors.ClickScale" gives the ClickScale type, yet an element built with
// either spelling carries a ClickScaleFast and no ClickScale component on its scene object.
TEST_F(ClickScaleTest, BothNamesAreRegisteredBehaviourClasses) {
    EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType("Behaviors.ClickScale"), Framework::TypeOf<ClickScale>());
    EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType("ClickScaleFast"), Framework::TypeOf<ClickScaleFast>());
    for (const char* name : {"ClickScale", "Behaviors.ClickScale"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<QRWElement> e = Button({name});
        ASSERT_NE(e->GetClickScaleFast(), nullptr);
        EXPECT_EQ(e->SceneObject()->GetComponent<ClickScale>(), nullptr);
        // Named in the layout, the behaviour keeps its own sounds.
        EXPECT_EQ(Fast(*e).SoundToPlayOnStartHoverAnimation, "UI_GenStartHover");
        EXPECT_EQ(Fast(*e).SoundToPlayOnValidate, "UI_GenSelect");
    }
}

// The settings all differ, so a value copied into the wrong field shows. The component's press
// scales of 1.5 and 0.5 must be ignored: with a render scale of 1 the builder holds 1.04 x 1 and
// 1.
TEST_F(ClickScaleTest, ATemplatesComponentsGiveSoundsDurationsAndOriginalScaleButNotThePressScale) {
    Engine::GameObject* scaled = Engine::GameObject::CreateTemplate("Scaled");
    scaled->AddComponent<Widgets::Widget>();
    auto* sounds = scaled->AddComponent<ClickScale>();
    sounds->SoundToPlayOnStartHoverAnimation = "hover.own";
    sounds->SoundToPlayOnValidate = "select.own";
    auto* settings = scaled->AddComponent<BaseClickScaleAnimation>();
    settings->ClickBeginAnimDuration = 0.2f;
    settings->ClickCancelAnimDuration = 0.3f;
    settings->ClickReleaseAnimDuration = 0.4f;
    settings->PressBeginScale = 1.5f;
    settings->PressReleaseScale = 0.5f;
    settings->OriginalScale = 1.1f;
    Engine::Resources::Register("GUI/Prefabs/Scaled", scaled);

    auto model = ElementTesting::Leaf("button", 0, 0, 100, 40);
    model->Style = "Scaled";
    std::shared_ptr<QRWElement> e = Child(model);
    // The callback is bound before OnInit, as in Button(), because click scaling is not set up on
    // an element without a dispatcher.
    e->BindClickEvent([this](QRWElement*) { ++clicks; });
    e->OnInit(true);
    ClickScaleFast& fast = Fast(*e);
    EXPECT_EQ(fast.SoundToPlayOnStartHoverAnimation, "hover.own");
    EXPECT_EQ(fast.SoundToPlayOnValidate, "select.own");
    const Framework::UI::BaseClickScaleAnimationImpl& custom = *fast.Custom();
    EXPECT_FLOAT_EQ(custom.ClickBeginAnimDuration, 0.2f);
    EXPECT_FLOAT_EQ(custom.ClickCancelAnimDuration, 0.3f);
    EXPECT_FLOAT_EQ(custom.ClickReleaseAnimDuration, 0.4f);
    EXPECT_FLOAT_EQ(custom.OriginalScale, 1.1f);
    EXPECT_FLOAT_EQ(custom.PressBeginScale, 1.04f);
    EXPECT_FLOAT_EQ(custom.PressReleaseScale, 1.0f);

    // The hover runs the component's duration towards 1.04 x its OriginalScale.
    Began(*e, Centre(*e));
    EXPECT_EQ(Played(), (std::vector<std::string>{"hover.own"}));
    ASSERT_NE(fast.OriginalSequence(), nullptr);
    EXPECT_FLOAT_EQ(fast.OriginalSequence()->Duration(), 0.2f);
    // Five frames of 0.05 s make 0.25 s, past the 0.2 s hover, so the scale has reached 1.04 x 1.1
    // = 1.144 on each axis, z included.
    Frames(5);
    ExpectScale(Scale(*e), Engine::Vector3{1, 1, 1} * 1.04f * 1.1f);
    EXPECT_EQ(fast.State(), State::OnPressAnimOver);
    // Sliding off shrinks back over the cancel duration.
    Ended(*e, {0, 0, 0});
    ASSERT_NE(fast.OriginalSequence(), nullptr);
    // The element covers pixels 450 to 550 by 280 to 320, so the touch ended outside it. That
    // selects the cancel duration, not the 0.4 s of a release.
    EXPECT_FLOAT_EQ(fast.OriginalSequence()->Duration(), 0.3f);
}

TEST_F(ClickScaleTest, PressScalesFollowTheRenderScaleEveryPass) {
    struct Case {
        float xScale, yScale;
        float press, release;
    };
    // Only the size of XScale counts, not its sign: -2 gives 1.04 x 2 = 2.08 and 2. An XScale of 0
    // gives the values of a scale of 1, and the YScale of 3 beside it plays no part.
    const Case cases[] = {{1, 1, 1.04f, 1}, {-2, 2, 2.08f, 2}, {0, 3, 1.04f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xScale);
        std::shared_ptr<QRWElement> e = Button({"ClickScale"}, c.xScale, c.yScale);
        EXPECT_FLOAT_EQ(Fast(*e).Custom()->PressBeginScale, c.press);
        EXPECT_FLOAT_EQ(Fast(*e).Custom()->PressReleaseScale, c.release);
    }
    std::shared_ptr<QRWElement> e = Button();
    Framework::UI::BaseClickScaleAnimationImpl* custom = Fast(*e).Custom();
    e->XScale = 3;
    // A later pass recomputes the scales from the current XScale, here 1.04 x 3 = 3.12, in the
    // builder the behaviour already has.
    e->UpdateBehaviours();
    EXPECT_EQ(Fast(*e).Custom(), custom);  // the same builder, set up anew
    EXPECT_FLOAT_EQ(custom->PressBeginScale, 3.12f);
    EXPECT_FLOAT_EQ(custom->PressReleaseScale, 3);
}

TEST_F(ClickScaleTest, LayoutPassesHookTheHubOnceAndTakeTheClicksFromTheDispatcher) {
    const int before = hub->OnTouchBegan.Count();
    std::shared_ptr<QRWElement> e = Button();
    // These passes come on top of the set-up in Button(). A pass that hooked again would raise the
    // counts below by more than one and play the press sound twice.
    for (int i = 0; i < 3; ++i) e->UpdateBehaviours();
    ClickScaleFast& fast = Fast(*e);
    EXPECT_TRUE(fast.IsHooked());
    // In manual mode the dispatcher stays unhooked, so one touch is not handled both by it and by
    // the behaviour.
    EXPECT_EQ(e->GetClickDispatcher()->Mode(), Events::ClickDispatcherMode::Manual);
    EXPECT_FALSE(e->GetClickDispatcher()->isHooked());
    EXPECT_EQ(hub->OnTouchBegan.Count(), before + 1);
    EXPECT_EQ(hub->OnTouchEnded.Count(), 1);
    EXPECT_EQ(hub->OnTouchMoved.Count(), 1);
    // One press sound for one touch.
    Began(*e, Centre(*e));
    EXPECT_EQ(Played().size(), 1u);

    // Teardown unhooks; the element's destruction does it too.
    e->RemoveBehaviours("ClickScaleFast");
    // The removal names the class that was created, ClickScaleFast, not the name used in the
    // layout.
    EXPECT_EQ(hub->OnTouchBegan.Count(), before);
    EXPECT_EQ(hub->OnTouchMoved.Count(), 0);
    std::shared_ptr<QRWElement> other = Button();
    other->Destroy();
    EXPECT_EQ(hub->OnTouchEnded.Count(), 0);
}

// No click callback is bound here, unlike in Button(). The behaviour still exists, but OnInit and
// a further pass leave it unhooked and without a builder, so Custom() can be null.
TEST_F(ClickScaleTest, AnElementWithoutADispatcherGetsNoClickScaling) {
    auto model = ElementTesting::Leaf("label", 0, 0, 100, 40);
    model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("ClickScale"));
    std::shared_ptr<QRWElement> e = Child(model);
    e->OnInit(true);
    e->UpdateBehaviours();
    ClickScaleFast& fast = Fast(*e);
    EXPECT_FALSE(fast.IsHooked());
    EXPECT_EQ(fast.Custom(), nullptr);
    EXPECT_EQ(hub->OnTouchBegan.Count(), 0);
}

// The parameter accepts other behaviour classes at compile time, so the check happens at run time:
// a ClickScale hands over its sounds, while Other throws. The hover sound, which nothing set, is
// still the default.
TEST_F(ClickScaleTest, InitFromTakesOnlyAClickScale) {
    ClickScaleFast fast;
    auto* component = Engine::GameObject::Create("o")->AddComponent<ClickScale>();
    component->SoundToPlayOnValidate = "select.own";
    fast.InitFrom(*component);
    EXPECT_EQ(fast.SoundToPlayOnValidate, "select.own");
    EXPECT_EQ(fast.SoundToPlayOnStartHoverAnimation, "UI_GenStartHover");

    class Other : public QRWAbstractBehaviour {};
    auto* other = Engine::GameObject::Create("p")->AddComponent<Other>();
    EXPECT_THROW(fast.InitFrom(*other), Base::InvalidCastException);
}

}  // namespace
}  // namespace ClickScaleTesting
