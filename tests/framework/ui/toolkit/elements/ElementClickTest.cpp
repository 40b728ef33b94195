// Element clicks: the dispatcher over the touch hub, hooking and unhooking, the bindings, the
// click sound and the click log context.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/internal/LogState.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/elements/SelectDispatcher.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "platform/widgets/WidgetKit.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/framework/ui/input/InputFixture.h"

namespace ElementClickTest {

using namespace InputTests;
using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::Events::ClickDispatcher;
using Framework::QuorWin::Events::ClickDispatcherMode;

// A touch that ends at a pixel, with no step of its own.
inline Touch Up(int id, float x, float y) { return Touch(id, {x, y}, TouchPhase::Ended); }

std::shared_ptr<SoundTesting::RecordingSoundEngine> Sounds() {
    // The static registers one engine on the first call and keeps it for all tests. Its list of
    // plays is therefore shared, which is why SetUp clears it.
    static std::shared_ptr<SoundTesting::RecordingSoundEngine> engine =
        SoundTesting::RecordingSoundEngine::Register({"click.own", "click.default"});
    return engine;
}

class ElementClickTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        log = LogTests::RecordLog();
        Framework::QuorWin::RegisterToolkitModule();
        QuorScript::RegisterProgramModule();
        // Names the element class, its record class and the window class whose script events are
        // known from here on. The OnClick script test below depends on it.
        Framework::QuorWin::EventMethodDispatcher::RegisterEvents(Framework::TypeOf<QRWElement>(),
                                                                  Framework::TypeOf<Framework::QuorWin::QRWElementModel>(),
                                                                  Framework::TypeOf<Framework::QuorWin::QRWContainer>());
        Sounds()->plays.clear();
        // The default sound is a static of the class. It is cleared before and after a test so
        // that a value set in one cannot make another test's clicks audible.
        QRWElement::DefaultSound.clear();
    }
    void TearDown() override {
        QRWElement::DefaultSound.clear();
        Framework::Internal::ResetLogForTests();
        InputTest::TearDown();
    }
    // An element on a 20-pixel box under the screen pixel (x, y), whose clicks are noted.
    std::shared_ptr<QRWElement> Clickable(const std::string& name, float x = 30, float y = 30) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        // World position 0 lies under pixel 50, so pixel 30 becomes -20. With a scale of 20 and a
        // collider of size 1, the box at 30 spans pixels 20 to 40 and the one at 70 spans 60 to
        // 80.
        o->transform()->SetPosition({x - 50, y - 50, 0});
        o->transform()->SetLocalScale({20, 20, 1});
        auto element = QRWElement::Make<QRWElement>(o, nullptr, nullptr);
        // The id has to be set before a click comes, because the handler below dereferences it.
        element->SetId(name);
        element->BindClickEvent([this](QRWElement* e) { clicks.push_back(*e->Id()); });
        // The collider is sized after the binding, since it is the click handling that an element
        // needs a collider for.
        element->Collider()->SetSize({1, 1, 1});
        return element;
    }
    void Tap(float x, float y) {
        Frame({Down(0, x, y)});
        Frame({Up(0, x, y)});
        // An empty frame with a step of 0.3 follows the release, so clicks are looked at after
        // that time has passed.
        Frame({}, 0.3);
    }

    std::shared_ptr<LogTests::RecordingLogger> log;
    std::vector<std::string> clicks;
};

using Strings = std::vector<std::string>;

TEST_F(ElementClickTest, OnlyATouchThatBeginsAndEndsOnTheObjectWithoutMovingClicks) {
    auto a = Clickable("a", 30, 30);
    auto b = Clickable("b", 70, 70);
    struct Case {
        const char* name;
        std::vector<std::vector<Touch>> frames;
        Strings clicks;
    };
    // Move takes the new position and then the step from the last one, so 30 to 32 is a step of 2.
    // That small step still clicks. A step of 8 to pixel 38 does not, even though 38 is inside the
    // box ending at 40 and the touch returns: movement itself cancels the click, not leaving the
    // box.
    const Case cases[] = {
        {"tap", {{Down(0, 30, 30)}, {Up(0, 30, 30)}}, {"a"}},
        {"small step", {{Down(0, 30, 30)}, {Move(0, 32, 30, 2, 0)}, {Up(0, 32, 30)}}, {"a"}},
        {"moved away and back", {{Down(0, 30, 30)}, {Move(0, 38, 30, 8, 0)}, {Move(0, 30, 30, -8, 0)}, {Up(0, 30, 30)}}, {}},
        {"ends on another", {{Down(0, 30, 30)}, {Move(0, 70, 70, 40, 40)}, {Up(0, 70, 70)}}, {}},
        {"only ends on it", {{Down(0, 70, 70)}, {Move(0, 30, 30, -40, -40)}, {Up(0, 30, 30)}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both elements live through all the cases, so the noted clicks must be emptied before
        // each one.
        clicks.clear();
        for (const auto& frame : c.frames) Frame(frame);
        Frame({}, 0.3);
        Frame({});
        EXPECT_EQ(clicks, c.clicks);
    }
    // After a touch that ended elsewhere, a touch that only ends on a still gives nothing.
    clicks.clear();
    Frame({Down(0, 30, 30)});
    // Pixel (90, 10) is in neither box. The first touch starts on "a" and ends there; if that
    // start were remembered, the second touch, which just ends on "a", would wrongly complete a
    // click.
    Frame({Move(0, 90, 10, 60, -20)});
    Frame({Up(0, 90, 10)});
    Frame({}, 0.3);
    EXPECT_TRUE(clicks.empty());
    Frame({Down(0, 90, 10)});
    Frame({Move(0, 30, 30, -60, 20)});
    Frame({Up(0, 30, 30)});
    Frame({}, 0.3);
    EXPECT_EQ(clicks, Strings{});
}

TEST_F(ElementClickTest, HidingUnhooksAndShowingHooksAgain) {
    auto a = Clickable("a");
    ClickDispatcher* dispatcher = a->GetClickDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_TRUE(dispatcher->isHooked());
    a->SetVisible(false);
    EXPECT_FALSE(dispatcher->isHooked());
    // The element is the sole listener in this test, so a count of 0 on the hub shows that hiding
    // really removed the subscription and did not merely set a flag.
    EXPECT_EQ(hub->OnTouchBegan.Count(), 0);
    a->SetVisible(true);
    EXPECT_TRUE(dispatcher->isHooked());
    Tap(30, 30);
    EXPECT_EQ(clicks, Strings{"a"});

    // In manual mode the dispatcher leaves the hub, so the tap is not heard, but TriggerClick
    // still reaches the handlers. Going back to automatic hooks it again without the handler being
    // added anew.
    dispatcher->SetMode(ClickDispatcherMode::Manual);
    EXPECT_FALSE(dispatcher->isHooked());
    Tap(30, 30);
    EXPECT_EQ(clicks, Strings{"a"});
    dispatcher->TriggerClick();
    EXPECT_EQ(clicks, (Strings{"a", "a"}));
    dispatcher->SetMode(ClickDispatcherMode::Automatic);
    EXPECT_TRUE(dispatcher->isHooked());
}

TEST_F(ElementClickTest, RemovingOneOfTwoHandlersKeepsTheDispatcherHookedForTheOther) {
    auto a = Clickable("a");
    ClickDispatcher* dispatcher = a->GetClickDispatcher();
    int extra = 0;
    // The handler is kept in a variable because RemoveClick must be given the same one that
    // AddClick received.
    ClickDispatcher::ClickHandler first = [&](ClickDispatcher*, const Framework::EventArgs&) { ++extra; };
    dispatcher->AddClick(first);
    dispatcher->RemoveClick(first);
    EXPECT_TRUE(dispatcher->isHooked());
    Tap(30, 30);
    EXPECT_EQ(clicks, Strings{"a"});  // the element's own handler still hears the hub
    EXPECT_EQ(extra, 0);

    dispatcher->AddClick(first);
    dispatcher->RemoveClick(first);
    // This dispatcher belongs to no element, so it starts without handlers. The first AddClick
    // hooks it and removing that handler unhooks it, whereas the element's dispatcher above still
    // had the handler from BindClickEvent.
    ClickDispatcher bare(Engine::GameObject::Create("bare"));
    bare.AddClick(first);
    EXPECT_TRUE(bare.isHooked());
    bare.RemoveClick(first);
    EXPECT_FALSE(bare.isHooked());  // no handler left
}

TEST_F(ElementClickTest, TheClickSoundIsTheElementsOwnElseTheDefaultElseNone) {
    auto a = Clickable("a");
    ClickDispatcher* dispatcher = a->GetClickDispatcher();
    dispatcher->TriggerClick();  // both empty
    EXPECT_TRUE(Sounds()->plays.empty());
    QRWElement::DefaultSound = "click.default";
    dispatcher->TriggerClick();
    a->ClickSound = "click.own";
    dispatcher->TriggerClick();
    ASSERT_EQ(Sounds()->plays.size(), 2u);
    // Three clicks gave two plays: none while both names were empty, then the default, then the
    // element's own name, which wins although the default is still set.
    EXPECT_EQ(Sounds()->plays[0].soundId, "click.default");
    EXPECT_EQ(Sounds()->plays[1].soundId, "click.own");
    EXPECT_EQ(Sounds()->plays[1].emitter, nullptr);
    EXPECT_EQ(Sounds()->plays[1].delay, 0);

    // The counts below stay at 3 clicks and 2 plays.
    a->SetUserInteractionEnabled(false);  // ignored: no callback, no sound
    dispatcher->TriggerClick();
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(Sounds()->plays.size(), 2u);
}

TEST_F(ElementClickTest, ScriptBindingsKeepTheCallbackForAnUnknownFunctionAndCallTheOtherElementFirst) {
    auto program = std::make_shared<QuorScript::QuorScriptProgram>(std::string("int got = 0;\nvoid Go(int n) { got = n; }"));
    auto a = Clickable("a");
    // The program has no function of this name, so the binding is turned down and the C++ callback
    // from Clickable remains in place.
    a->BindClickEvent(program, "Missing", {Any(1)});
    a->GetClickDispatcher()->TriggerClick();
    EXPECT_EQ(clicks, Strings{"a"});  // the old callback stayed

    // This binding replaces the callback. Go takes one int and gets 5, with no sender put before
    // it.
    a->BindClickEvent(program, "Go", {Any(5)});
    a->GetClickDispatcher()->TriggerClick();
    EXPECT_EQ(program->GetVariable("got")->GetValue().As<int>(), 5);  // exactly the arguments

    auto other = QRWElement::Make<QRWElement>(Engine::GameObject::Create("other"), nullptr, nullptr);
    other->SetId(std::string("other"));
    other->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(
        std::string("QRWElement seen;\nint got = 0;\nvoid Hit(QRWElement e, int n) { seen = e; got = n; }")));
    // Binding through another element calls that element's script and passes it as the first
    // argument: Hit receives other and then 7, not the clicked element.
    a->BindClick(other, "Hit", {Any(7)});
    a->GetClickDispatcher()->TriggerClick();
    EXPECT_EQ(other->Script()->GetVariable("seen")->GetValue().As<std::shared_ptr<QRWElement>>(), other);
    EXPECT_EQ(other->Script()->GetVariable("got")->GetValue().As<int>(), 7);

    other->Script()->GetVariable("seen")->SetValue(Any());  // the script would hold its element
    // An empty function name clears the callback.
    a->BindClick(other, "", {});
    EXPECT_FALSE(a->onClick);
    EXPECT_NE(a->GetClickDispatcher(), nullptr);  // clearing keeps the dispatcher
}

TEST_F(ElementClickTest, AScriptWithOnClickMakesTheElementClickableAndHearsTheClick) {
    auto element = QRWElement::Make<QRWElement>(Engine::GameObject::Create("s"), nullptr, nullptr);
    // Without a callback or script the element has no dispatcher. SetScript below creates it,
    // along with a collider, because the script has an OnClick function.
    EXPECT_EQ(element->GetClickDispatcher(), nullptr);
    element->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(
        std::string("int n = 0;\nvoid OnClick(QRWElement e, QRWContainer w) { n = n + 1; }")));
    ASSERT_NE(element->GetClickDispatcher(), nullptr);
    EXPECT_NE(element->Collider(), nullptr);
    element->GetClickDispatcher()->TriggerClick();
    EXPECT_EQ(element->Script()->GetVariable("n")->GetValue().As<int>(), 1);
}

TEST_F(ElementClickTest, TheLastClickContextKeepsTwentyValues) {
    std::vector<std::shared_ptr<QRWElement>> elements;
    // 25 clicks, on e0 to e24, go past the twenty that are kept.
    for (int i = 0; i < 25; ++i) {
        elements.push_back(Clickable("e" + std::to_string(i)));
        elements.back()->GetClickDispatcher()->TriggerClick();
    }
    std::string history;
    // The loop does not stop at the first match, so history ends up with the last value recorded,
    // the one written after the final click.
    for (const std::string& p : log->properties)
        if (p.rfind("lastClick-history=", 0) == 0) history = p.substr(std::string("lastClick-history=").size());
    std::size_t entries = 0;
    // Counts the " < " marks, moving on by 3, the length of a mark, after each find.
    for (std::size_t at = history.find(" < "); at != std::string::npos; at = history.find(" < ", at + 3)) ++entries;
    EXPECT_EQ(entries, 20u);
    EXPECT_EQ(history.rfind("e24 < ", 0), 0u);
    // The newest comes first, so twenty entries run from e24 down to e5 and e4 has dropped out.
    // The search cannot hit "e14 <" or "e24 <", where another digit stands between the e and the
    // 4.
    EXPECT_EQ(history.find("e4 <"), std::string::npos);
}

TEST_F(ElementClickTest, TheSelectionNoticesRaiseSelectAndDeselect) {
    Engine::GameObject* o = Engine::GameObject::Create("input");
    auto* select = o->AddComponent<Framework::QuorWin::Events::SelectDispatcher>();
    Strings seen;
    // The sender must be the dispatcher component itself; any other would be noted as "?".
    select->Select.Add([&](auto* sender, const Framework::EventArgs&) { seen.push_back(sender == select ? "select" : "?"); });
    select->Deselect.Add([&](auto*, const Framework::EventArgs&) { seen.push_back("deselect"); });
    Widgets::WidgetKit::NotifySelect(o, true);
    // A click notice between the two selection notices must add nothing to the list.
    Widgets::WidgetKit::NotifyClick(o);
    Widgets::WidgetKit::NotifySelect(o, false);
    EXPECT_EQ(seen, (Strings{"select", "deselect"}));
}

}  // namespace ElementClickTest
