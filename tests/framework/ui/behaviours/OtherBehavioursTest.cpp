// The small element behaviours: scene-load and engine events told to the script, quick
// navigation, safe-area fitting, own panels, tweens paused while hidden and the 3D clipping
// quad.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/behaviours/Clip3DElements.h"
#include "framework/ui/behaviours/EngineEventsBehaviour.h"
#include "framework/ui/behaviours/GiveNewPanel.h"
#include "framework/ui/behaviours/MatchSafeArea.h"
#include "framework/ui/behaviours/QuickNavigation.h"
#include "framework/ui/behaviours/SceneLoadingCallback.h"
#include "framework/ui/behaviours/TweenPauseWhenHidden.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Panel.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace {

using namespace Framework::UI;
using Framework::Any;
using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWContainerModel;
using Framework::QuorWin::QRWElement;

// The tests build real elements, put one behaviour on the element's scene object and drive it
// through the engine's own calls: focus, scene loads, enabling, frames. What a behaviour did is
// read back from a script variable, from the element's geometry or panel, or from a tween's state.
// A script keeps its log in its own variable, so two elements given the same text still record
// separately.
class OtherBehavioursTest : public WindowTesting::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QuorScript::RegisterProgramModule();
        RegisterUIModule();
        using Framework::TypeOf;
        Framework::QuorWin::EventMethodDispatcher::RegisterEvents(TypeOf<QRWContainer>(), TypeOf<QRWContainerModel>(),
                                                                  TypeOf<QRWContainer>());
        Framework::QuorWin::EventMethodDispatcher::RegisterEvents(
            TypeOf<QRWElement>(), TypeOf<Framework::QuorWin::QRWToggleModel>(), TypeOf<QRWContainer>());
        // The flag is static and one test leaves it false, so it is set again before each test;
        // otherwise the outcome would depend on the order in which the tests run.
        QuickNavigation::allowAutoSimulateClick = true;
    }

    // A plain element with its own scene object and the script, carrying the behaviour.
    template <class B>
    B* WithBehaviour(std::shared_ptr<QRWElement>& element, const std::string& script = "") {
        // The safe-area test relies on the width of 100 and the X of 10 given here.
        auto model = WindowTesting::Leaf("e", 100, 40);
        model->X = 10, model->Y = 20;
        element = QRWElement::Make<QRWElement>(model);
        // With no script text the element gets no program, so Text() may be used only on elements
        // built with one.
        if (!script.empty()) element->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(script));
        B* behaviour = element->SceneObject()->AddComponent<B>();
        // The component exists for a moment without an element, because AddComponent runs before
        // SetElement. The caller keeps the element through the shared pointer it passed in, while
        // the returned behaviour is a plain pointer into the scene object.
        behaviour->SetElement(element);
        return behaviour;
    }
    // Neither the program nor the variable is checked for null, so the script must declare the
    // variable asked for.
    static std::string Text(const std::shared_ptr<QRWElement>& element, const char* variable) {
        return element->Script()->GetVariable(variable)->GetValue().As<std::string>();
    }
    static void Step() { Engine::Runtime::RunFrame(); }
};

// All five handlers append to one string, so the single comparison at the end checks the order of
// the calls as well as their values. A bool joined to a string reads "True" or "False".
TEST_F(OtherBehavioursTest, SceneLoadsAndEngineEventsReachTheScript) {
    const std::string script =
        "string log = \"\";\n"
        "void OnSceneLoaded(QRWElement e, string name) { log = log + \"scene:\" + name + \";\"; }\n"
        "void OnEngineApplicationFocus(QRWElement e, bool v) { log = log + \"focus:\" + v + \";\"; }\n"
        "void OnEngineApplicationPause(QRWElement e, bool v) { log = log + \"pause:\" + v + \";\"; }\n"
        "void OnEngineBecameVisible(QRWElement e, bool v) { log = log + \"visible:\" + v + \";\"; }\n"
        "void OnEngineEnable(QRWElement e, bool v) { log = log + \"enable:\" + v + \";\"; }\n";
    std::shared_ptr<QRWElement> element;
    WithBehaviour<SceneLoadingCallback>(element, script);
    auto* events = element->SceneObject()->AddComponent<EngineEventsBehaviour>();  // no element yet: silent
    // The component was enabled when it was added, before it had an element, which is why the
    // expected log does not open with an "enable" entry.
    events->SetElement(element);
    // The renderer joins the object after the events behaviour, and its visibility changes must
    // still reach the script.
    auto* renderer = element->SceneObject()->AddComponent<Engine::MeshRenderer>();

    Engine::Runtime::SendFocus(false);
    Engine::Runtime::SendPause(true);
    renderer->SetVisibleToCameras(true);
    renderer->SetVisibleToCameras(false);
    // Switching the component off must itself be reported, so the script is still called while the
    // behaviour is being disabled.
    events->SetEnabled(false);
    events->SetEnabled(true);
    Engine::SceneManager::LoadScene("Yard");  // last: it takes the element's object away
    EXPECT_EQ(Text(element, "log"),
              "focus:False;pause:True;visible:True;visible:False;enable:False;enable:True;scene:Yard;");
}

TEST_F(OtherBehavioursTest, AGoneSceneCallbackHearsNoMoreLoads) {
    std::shared_ptr<QRWElement> element;
    auto* callback = WithBehaviour<SceneLoadingCallback>(
        element, "int n = 0;\nvoid OnSceneLoaded(QRWElement e, string name) { n = n + 1; }\n");
    Engine::SceneManager::LoadScene("Yard");
    Engine::Object::Destroy(callback);
    Step();
    // The second load is the real check: n was 1 after "Yard" and would become 2 if the destroyed
    // callback were still told. The shared pointer keeps the element and its script readable after
    // its scene object has gone.
    Engine::SceneManager::LoadScene("Cells");
    EXPECT_EQ(element->Script()->GetVariable("n")->GetValue().As<int>(), 1);
}

TEST_F(OtherBehavioursTest, QuickNavigationGivesEachSegmentToTheLiveHandlers) {
    std::shared_ptr<QRWElement> element, hidden;
    const std::string script = "string log = \"\";\nvoid OnQuickNavigation(QRWElement e, string s) { log = log + \"[\" + s + \"]\"; }\n";
    auto* handler = WithBehaviour<QuickNavigation>(element, script);
    handler->OnCreated();
    // A second entry would send each segment to the handler twice and make the log
    // "[shop][shop]..." instead of "[shop]...".
    handler->OnCreated();  // entered once
    WithBehaviour<QuickNavigation>(hidden, script)->OnCreated();
    // An inactive object keeps its place among the handlers, hence the size of 2 below, but it is
    // passed over when a path is handed out.
    hidden->SceneObject()->SetActive(false);
    ASSERT_EQ(QuickNavigation::openedHandlers().size(), 2u);

    // Splitting at each slash gives three segments, "shop", "" and "chest", delivered in that
    // order.
    QuickNavigation::HandlePath("shop//chest");
    EXPECT_EQ(Text(element, "log"), "[shop][][chest]");  // an empty segment too
    EXPECT_EQ(Text(hidden, "log"), "");
    Engine::Object::Destroy(handler);
    Step();
    // The entry that remains belongs to the hidden element; the destroyed handler has taken itself
    // out.
    EXPECT_EQ(QuickNavigation::openedHandlers().size(), 1u);
}

// No QuickNavigation component is created here, so the path falls through to simulated clicks.
// Both targets sit inside a nested panel, which means the search has to go below the screen's
// direct children.
TEST_F(OtherBehavioursTest, WithoutHandlersQuickNavigationClicksTheElementsOfTheVisibleScreens) {
    const std::string clickable = "int n = 0;\nvoid OnClick(QRWElement e, QRWContainer w) { n = n + 1; }\n";
    auto shop = WindowTesting::Leaf("shop");
    shop->Script = clickable;
    auto chest = WindowTesting::Leaf("chest");
    chest->Script = clickable;
    auto box = WindowTesting::Box("Shop", {WindowTesting::Box("panel", {shop, chest})});
    Register({box});
    auto window = UIManager::Instance()->OpenScreen("Shop");
    ASSERT_TRUE(window);
    auto clicks = [&](const char* id) {
        return window->FindChild(std::string(id), true)->Script()->GetVariable("n")->GetValue().As<int>();
    };

    // One path clicks both elements, one for each segment, and each click handler must run exactly
    // once.
    QuickNavigation::HandlePath("shop/chest");
    EXPECT_EQ(clicks("shop"), 1);
    EXPECT_EQ(clicks("chest"), 1);

    QuickNavigation::allowAutoSimulateClick = false;
    QuickNavigation::HandlePath("shop");
    // The count stays at the 1 left by the first path, so with the flag off the segment clicked
    // nothing.
    EXPECT_EQ(clicks("shop"), 1);
}

// The behaviour is tried first with the full screen, where position, width, scale and panel must
// stay untouched, and then with a narrower area. Each time the manager refreshes its safe area
// before the behaviour is made to act.
TEST_F(OtherBehavioursTest, SafeAreaFittingActsOnlyOnANarrowerSafeArea) {
    std::shared_ptr<QRWElement> element;
    WithBehaviour<MatchSafeArea>(element);
    const float x = element->X, width = element->Width;
    manager->UpdateSafeArea();
    element->SceneObject()->BroadcastMessage("OnScreenSizeUpdated");  // the full screen: nothing changes
    EXPECT_EQ(element->X, x);
    EXPECT_EQ(element->Width, width);
    EXPECT_EQ(element->LocalScaleAdapter, 1);
    EXPECT_EQ(element->SceneObjectPanel(), nullptr);

    // The left margin centres the area on a screen 1334 wide: (1334 - 1125) / 2 = 104.5. The
    // aspect falls from 1334 / 750, about 1.779, to 1125 / 750 = 1.5.
    Engine::Screen::SetSafeArea({104.5f, 0, 1125, 750});  // aspect 1.5, centred
    manager->UpdateSafeArea();
    auto* fit = element->SceneObject()->GetComponent<MatchSafeArea>();
    fit->DoUpdate();
    // The clip region the fitting sets (the element's next layout pass sizes its panel again).
    Widgets::Panel* panel = element->SceneObjectPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->clipping(), Widgets::Clipping::SoftClip);
    EXPECT_NEAR(panel->baseClipRegion().z, 1125, 0.01f);
    EXPECT_NEAR(panel->baseClipRegion().w, 750, 0.01f);
    element->SceneObject()->BroadcastMessage("OnScreenSizeUpdated");
    // The scale is the safe aspect over the screen's, 1.5 / 1.7787, about 0.843. The width of 100
    // shrinks by the same factor to about 84.3, while X stays at 10 because the area is centred.
    EXPECT_FLOAT_EQ(element->LocalScaleAdapter, 1.5f / (1334.0f / 750.0f));
    EXPECT_NEAR(element->X, 10, 0.01f);
    EXPECT_NEAR(element->Width, 1125.0f * (100.0f / 1334.0f), 0.01f);
    EXPECT_EQ(element->Anchor, Framework::QuorWin::AnchorBitfield::None);
}

TEST_F(OtherBehavioursTest, AnElementWithoutPanelGetsARaisedOneAndAPanelIsKept) {
    std::shared_ptr<QRWElement> element;
    WithBehaviour<GiveNewPanel>(element)->OnInit();
    Widgets::Panel* panel = element->SceneObjectPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->renderQueue(), Widgets::RenderQueue::StartAt);
    EXPECT_EQ(panel->startingRenderQueue(), 3005);

    std::shared_ptr<QRWElement> other;
    auto* again = WithBehaviour<GiveNewPanel>(other);
    // The panel is added after the behaviour but before OnInit, which is where the behaviour looks
    // for one. An existing panel keeps its automatic queue and its 3000, where a new one starts at
    // 3005.
    Widgets::Panel* own = other->AddPanel();
    again->OnInit();
    EXPECT_EQ(own->renderQueue(), Widgets::RenderQueue::Automatic);
    EXPECT_EQ(own->startingRenderQueue(), 3000);
}

TEST_F(OtherBehavioursTest, HidingPausesTheElementsTweensAndShowingResumesThem) {
    std::shared_ptr<QRWElement> element;
    auto* pause = WithBehaviour<TweenPauseWhenHidden>(element);
    float value = 0;
    auto tween = Tween::Tweens::To(0, 100, 10, [&](float v) { value = v; });
    // The target is what ties a tween to the element. The length of 10 seconds keeps the tween
    // unfinished through the two frames, so a stopped tween can only mean a paused one.
    tween->SetTarget(element->SceneObject()->transform());
    Step();
    Step();
    pause->SetEnabled(false);
    EXPECT_FALSE(tween->IsPlaying());
    pause->SetEnabled(true);
    EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(OtherBehavioursTest, TheRecursiveFormReachesTheTweensOfDescendants) {
    auto window = std::dynamic_pointer_cast<QRWContainer>(
        Framework::QuorWin::QRWFactory::Create(WindowTesting::Box("w", {WindowTesting::Box("inner", {WindowTesting::Leaf("deep")})})));
    // The window comes straight from the factory and is not opened by a manager, so it is made its
    // own root here.
    window->SetRootWindow(window);
    auto* pause = window->SceneObject()->AddComponent<TweenPauseWhenHiddenRecursive>();
    pause->SetElement(window);
    auto deep = window->FindChild(std::string("deep"), true);
    ASSERT_TRUE(deep);
    auto own = Tween::Tweens::To(0, 1, 10, [](float) {});
    // This tween targets the element two levels down, not its transform as in the test above. The
    // next tween has no target at all and must keep playing, which shows that the pause is limited
    // to the window's own tree.
    own->SetTarget(deep.get());
    auto stranger = Tween::Tweens::To(0, 1, 10, [](float) {});
    pause->SetEnabled(false);
    EXPECT_FALSE(own->IsPlaying());
    EXPECT_TRUE(stranger->IsPlaying());
    pause->SetEnabled(true);
    EXPECT_TRUE(own->IsPlaying());
}

TEST_F(OtherBehavioursTest, TheClippingQuadWaitsForALateSceneObject) {
    std::shared_ptr<QRWElement> element;
    auto model = WindowTesting::Leaf("late", 120, 80);
    element = QRWElement::Make<QRWElement>(Engine::GameObject::Create("placeholder"), model, nullptr);
    Engine::GameObject* holder = Engine::GameObject::Create("holder");
    auto* clip = holder->AddComponent<Clip3DElements>();
    clip->SetElement(element);
    // The object is remembered before it is taken from the element, so that the same one can be
    // given back later.
    Engine::GameObject* sceneObject = element->SceneObject();
    element->SetSceneObject(nullptr);  // the element's object comes later
    clip->OnInit();
    Engine::GameObject* quad = clip->clippingPlane();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->name(), "Clip3DElement");
    EXPECT_EQ(quad->layer(), 5);
    // Several frames pass without a scene object: the quad made in OnInit must wait without a
    // parent and must not fail.
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(quad->transform()->parent(), nullptr);
    EXPECT_EQ(quad->GetComponent<Engine::BoxCollider>(), nullptr);

    sceneObject->transform()->SetLocalPosition({0, 0, -30});
    element->SetSceneObject(sceneObject);
    // One frame after the object returns is enough for the quad to be attached and sized. Its
    // scale is the model's 120 by 80, with a depth of 1.
    Step();
    EXPECT_EQ(quad->transform()->parent(), sceneObject->transform());
    EXPECT_EQ(quad->transform()->localPosition(), (Engine::Vector3{0, 0, 170}));
    EXPECT_EQ(quad->transform()->localScale(), (Engine::Vector3{120, 80, 1}));
}

}  // namespace
