// Tab lists: opening by key, by index and by the user's click on a tab button, re-opening the
// current tab, do-only-click tabs, Clear, and finding a live tab list by its id. The tab
// list's element has a script that reports both of its functions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/internal/LogState.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/behaviours/TabList.h"
#include "framework/ui/toolkit/elements/ClickDispatcher.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/behaviours/BehaviourTrace.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using BehaviourTesting::BehaviourTrace;
using Framework::UI::TabList;
using namespace ElementTesting;

namespace {

const char* const TabListScript =
    "void OnTabSelected(QRWElement sender, TabList list, int now, int before) {"
    " BehaviourTrace.Note(list, \"selected \" + now + \" \" + before); }\n"
    "void TabDoOnlyClick(QRWElement sender, TabList list, int index) { BehaviourTrace.Note(list, \"only \" + index); }";

class TabListTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        QuorScript::RegisterProgramModule();
        UI::RegisterUIModule();
        BehaviourTrace::Clear();
        logger = LogTests::RecordLog();
    }
    void TearDown() override {
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    // A window holding a scripted element with a tab list, and the buttons "a", "b" and "c",
    // initialised.
    TabList& Build(std::string id = "tabs") {
        auto model = Leaf("holder");
        model->Script = TabListScript;
        model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("TabList"));
        window = Window(Box("w", {model, Leaf("a"), Leaf("b"), Leaf("c")}));
        window->OnInit(true);
        holder = window->FindChild("holder", false);
        auto* list = dynamic_cast<TabList*>(holder->QRWBehaviors().at(0));
        list->ID = std::move(id);
        return *list;
    }
    std::shared_ptr<QRWElement> Button(const char* id) { return window->FindChild(id, false); }
    // A tap on the button: its click dispatcher fires as for a touch.
    void Tap(const char* id) { Button(id)->GetClickDispatcher()->TriggerClick(); }
    // Counts the clicks each button's dispatcher raises.
    void CountClicks(std::vector<const char*> ids) {
        for (const char* id : ids) {
            counters.push_back([this, name = std::string(id)](Events::ClickDispatcher*, const EventArgs&) {
                clicks.push_back(name);
            });
            Button(id)->GetClickDispatcher()->AddClick(counters.back());
        }
    }
    using Notes = std::vector<std::string>;

    std::shared_ptr<QRWElement> holder;
    std::vector<Events::ClickDispatcher::ClickHandler> counters;
    std::vector<std::string> clicks;
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

TEST_F(TabListTest, OpeningMakesTheTabCurrentClicksItsButtonAndTellsTheScript) {
    TabList& tabs = Build();
    tabs.RegisterTab(Button("a"));
    tabs.RegisterTab("second", Button("b"));
    CountClicks({"a", "b"});
    EXPECT_EQ(tabs.CurrentTab(), nullptr);
    EXPECT_EQ(tabs.CurrentTabName(), std::nullopt);

    tabs.Open("second");
    EXPECT_EQ(tabs.CurrentTabName(), "second");
    EXPECT_EQ(tabs.CurrentTab()->Button, Button("b"));
    // The user taps "a": its click from the touch, then the one the tab list makes; the
    // script hears of the opening once.
    Tap("a");
    EXPECT_EQ(tabs.CurrentTabName(), "a");
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "a", "a"}));
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"selected 1 -1", "selected 0 1"}));
    EXPECT_EQ(BehaviourTrace::behaviours, (std::vector<const void*>{&tabs, &tabs}));
    // Unknown keys and indexes open nothing.
    tabs.Open("missing");
    tabs.Open(2);
    tabs.Open(-1);
    EXPECT_EQ(BehaviourTrace::notes.size(), 2u);
    EXPECT_EQ(tabs.GetTabIndex("missing"), -1);
    EXPECT_EQ(tabs.GetTab(5), nullptr);
    EXPECT_EQ(tabs.GetTab("second")->Button, Button("b"));
}

TEST_F(TabListTest, TwoTabsUnderOneKeyOpenTheFirst) {
    TabList& tabs = Build();
    tabs.RegisterTab("shared", Button("a"));
    tabs.RegisterTab("shared", Button("b"));
    tabs.RegisterTab("other", Button("c"));
    CountClicks({"a", "b"});
    tabs.Open(2);
    tabs.Open("shared");
    EXPECT_EQ(tabs.CurrentTab(), tabs.GetTab(0));
    // A tap on the second button opens the first tab too: the first button is clicked inside
    // the second one's click.
    Tap("b");
    EXPECT_EQ(tabs.CurrentTab(), tabs.GetTab(0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"selected 2 -1", "selected 0 2", "selected 0 0"}));
}

TEST_F(TabListTest, TheCurrentTabOpensAgainOnlyWhenAllowedAndRefreshAlwaysReopens) {
    struct Case {
        bool allow;
        Notes afterOpen;
    };
    for (const Case& c : {Case{true, {"selected 0 -1", "selected 0 0"}}, Case{false, {"selected 0 -1"}}}) {
        SCOPED_TRACE(c.allow);
        BehaviourTrace::Clear();
        TabList& tabs = Build();
        tabs.allowClickOnSameTab = c.allow;
        tabs.RegisterTab(Button("a"));
        CountClicks({"a"});
        tabs.Open("a");
        tabs.Open("a");
        EXPECT_EQ(BehaviourTrace::notes, c.afterOpen);
        EXPECT_EQ(clicks.size(), c.afterOpen.size());
        BehaviourTrace::Clear();
        tabs.Refresh();
        EXPECT_EQ(BehaviourTrace::notes, (Notes{"selected 0 0"}));
        clicks.clear();
        counters.clear();
    }
}

TEST_F(TabListTest, ADoOnlyClickTabReportsEveryOpenAndNeverBecomesCurrent) {
    TabList& tabs = Build();
    tabs.RegisterTab(Button("a"));
    tabs.RegisterTab(Button("b"));
    tabs.SetDoOnlyClickByName("b", true);
    CountClicks({"b"});
    tabs.Open("a");
    tabs.Open("b");
    Tap("b");
    EXPECT_EQ(tabs.CurrentTabName(), "a");
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"selected 0 -1", "only 1", "only 1"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));  // only the user's own tap
    tabs.SetDoOnlyClickByName("b", false);
    tabs.Open("b");
    EXPECT_EQ(tabs.CurrentTabName(), "b");
}

TEST_F(TabListTest, ClearLeavesNoCurrentTabAndTheButtonsOpenNothing) {
    TabList& tabs = Build();
    tabs.RegisterTab(Button("a"));
    tabs.Open("a");
    tabs.Clear();
    EXPECT_EQ(tabs.CurrentTabName(), std::nullopt);
    EXPECT_EQ(tabs.CurrentTab(), nullptr);
    EXPECT_EQ(tabs.GetTab(0), nullptr);
    // The handler stays on the button and finds no tab under its key.
    Tap("a");
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"selected 0 -1"}));
    tabs.Refresh();
    EXPECT_EQ(BehaviourTrace::notes.size(), 1u);
}

TEST_F(TabListTest, FindGivesTheFirstInitialisedLiveTabList) {
    TabList& first = Build("shop");
    auto firstWindow = window;
    TabList& second = Build("shop");
    auto secondWindow = window;
    TabList& other = Build("bag");
    EXPECT_EQ(TabList::Find("shop"), &first);
    EXPECT_EQ(TabList::Find("bag"), &other);
    EXPECT_EQ(TabList::Find("none"), nullptr);
    // Destroying the element's behaviours takes the tab list out of the list.
    firstWindow->Destroy();
    EXPECT_EQ(TabList::Find("shop"), &second);
    // A tab list removed without its element's destroy is gone once it is destroyed.
    secondWindow->FindChild("holder", false)->RemoveBehaviours("TabList");
    Engine::Runtime::RunFrame();
    EXPECT_EQ(TabList::Find("shop"), nullptr);
}

TEST_F(TabListTest, AButtonOfADestroyedTabListOpensNothing) {
    TabList& tabs = Build();
    tabs.RegisterTab(Button("a"));
    CountClicks({"a"});
    holder->RemoveBehaviours("TabList");
    Engine::Runtime::RunFrame();
    Tap("a");
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(BehaviourTrace::notes.empty());
    // A tab without a button key is refused and logged.
    TabList& again = Build();
    again.RegisterTab(nullptr);
    EXPECT_EQ(again.GetTab(0), nullptr);
    EXPECT_EQ(logger->Count("TabList: a tab needs a button to take its key from"), 1);
}

}  // namespace
