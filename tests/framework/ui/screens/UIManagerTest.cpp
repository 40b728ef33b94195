// The screen stack: layers over the window manager's stack, opening, switching, closing with
// re-activation, contexts and queries.

#include "framework/ui/screens/UIManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace UIManagerTest {

using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWContainerModel;
using Framework::QuorWin::QRWElement;
using Framework::UI::UIManager;
using WindowPtr = UIManager::WindowPtr;

// Runs a UIManager over the fixture's window manager with four scripted windows, A to D, and
// checks two lists against each other: the screens with their layers, kept in order of addition,
// and the toolkit's stack of open windows. Each window's script adds a letter to its log for every
// event, and a handler collects the changed-window notices. Log also empties what it reads, so
// tests call it, and clear the notices, just before the step they examine. A window closed through
// the toolkit alone leaves its screen entry behind, so the two lists can differ.
class UIManagerTest : public WindowTesting::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The scripts below take QRWContainer arguments and are called by event name, so modules
        // and events are registered before the windows that carry them.
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        Framework::QuorWin::EventMethodDispatcher::RegisterEvents(
            Framework::TypeOf<QRWContainer>(), Framework::TypeOf<QRWContainerModel>(), Framework::TypeOf<QRWContainer>());
        std::vector<std::shared_ptr<QRWContainerModel>> windows;
        for (const char* id : {"A", "B", "C", "D"}) {
            auto box = WindowTesting::Box(id);
            // Each window's events, in order: I(nit), A(ctivated), D(eactivated).
            box->Script =
                "string log = \"\";\n"
                "void OnInit(QRWContainer e, QRWContainer w) { log = log + \"I\"; }\n"
                "void OnActivated(QRWContainer e, QRWContainer w) { log = log + \"A\"; }\n"
                "void OnDeactivated(QRWContainer e, QRWContainer w) { log = log + \"D\"; }\n";
            windows.push_back(box);
        }
        Register(windows);
        // The notice list is static and outlives the fixture, while the handler captures this. It
        // is kept in a member so that TearDown can hand the same handler back for removal.
        onChanged = [this](QRWElement* w) { changed.push_back(w); };
        UIManager::OnWindowChanged().Add(onChanged);
    }
    void TearDown() override {
        UIManager::OnWindowChanged().Remove(onChanged);
        WindowFixture::TearDown();
    }
    // The events the window's record has seen (shared by its instances), then cleared.
    static std::string Log(const WindowPtr& window) {
        auto* log = window->Script()->GetVariable("log");
        std::string text = log->GetValue().As<std::string>();
        // Set to an empty string rather than to no value, because the script goes on appending to
        // it.
        log->SetValue(Framework::Any(std::string()));
        return text;
    }
    std::vector<WindowPtr> Stacked() const { return manager->WindowsStack(); }

    UIManager ui;
    // Raw pointers serve only for comparing identity; the tests hold the windows through their own
    // WindowPtr, even after closing.
    std::vector<QRWElement*> changed;
    Framework::Handler<QRWElement*> onChanged;
};

TEST_F(UIManagerTest, OpeningAScreenReplacesItsLayer) {
    auto a = ui.OpenScreen("A");
    EXPECT_EQ(Log(a), "IA");
    auto b = ui.OpenScreen("B");
    ASSERT_NE(b, nullptr);
    // The old screen is deactivated and destroyed, not hidden as in a switch, so it cannot come
    // back when B closes.
    EXPECT_EQ(Log(a), "D");
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_FALSE(manager->IsOpen(a.get()));
    EXPECT_EQ(Log(b), "IA");
    // Closing A sent no notice of its own: the list holds just the two openings.
    EXPECT_EQ(changed, (std::vector<QRWElement*>{a.get(), b.get()}));
    ASSERT_EQ(ui.stackWindows().size(), 1u);
    EXPECT_EQ(ui.TopScreen(), b);
    EXPECT_EQ(ui.OpenScreen("Missing"), nullptr);  // the layer is cleared all the same
    EXPECT_TRUE(ui.stackWindows().empty());
}

TEST_F(UIManagerTest, ScreensAreStackedByLayerAndInOrderOfAdditionWithinALayer) {
    auto plain = manager->OpenWindow("D");  // no screen: stays below every screen
    auto a = ui.AddScreen("A", 0);
    auto b = ui.AddScreen("B", 3);
    auto c = ui.AddScreen("C", 0);
    // The toolkit's order goes by layer first: the plain window, then A and C on layer 0, then B
    // on layer 3, although B was added before C.
    EXPECT_EQ(Stacked(), (std::vector<WindowPtr>{plain, a, c, b}));
    EXPECT_LT(a->SceneObjectPanel()->depth(), c->SceneObjectPanel()->depth());
    EXPECT_LT(c->SceneObjectPanel()->depth(), b->SceneObjectPanel()->depth());
    // The top screen is the one added last, C on layer 0, and not the one drawn highest, which is
    // B on layer 3.
    EXPECT_EQ(ui.TopScreen(), c);
    EXPECT_EQ(ui.TopScreenName(), std::optional<std::string>("C"));
    EXPECT_EQ(ui.GetTopLayer(), 3);
    EXPECT_EQ(ui.GetTopScreen(0), c);
    EXPECT_EQ(ui.GetTopScreenName(3), std::optional<std::string>("B"));
    EXPECT_EQ(ui.GetTopScreenName(2), std::nullopt);
    EXPECT_EQ(ui.GetLayers(), (std::vector<int>{0, 3}));
    // The index on a layer counts from the bottom of that layer, so C above A gives 1. IndexOf
    // below counts over all screens in order of addition, so B, added second, gives 1 as well.
    EXPECT_EQ(ui.GetIndexOnLayer(c.get()), 1);
    EXPECT_EQ(ui.GetIndexOnLayer("B"), 0);
    EXPECT_EQ(ui.GetScreensCountOnLayer(0), 2);
    EXPECT_EQ(ui.IndexOf(b.get()), 1);
    EXPECT_EQ(ui.AllScreens(), (std::vector<WindowPtr>{a, b, c}));
}

TEST_F(UIManagerTest, ASwitchHidesAndKeepsTheOldScreenAndClosingTheNewOneReactivatesIt) {
    auto a = ui.AddScreen("A", 0);
    auto other = ui.AddScreen("C", 3);
    Log(a), changed.clear();
    // A switch to an unknown name leaves the old screen visible, whereas OpenScreen clears the
    // layer even when it then fails.
    EXPECT_EQ(ui.SwitchScreen("Missing", 0), nullptr);
    EXPECT_TRUE(a->Visible());

    auto b = ui.SwitchScreen("B", a.get());  // the layer of a
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Log(a), "D");
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(other->Visible());
    // The hidden A keeps its entry beside C and B; that entry is what allows it to return later.
    EXPECT_EQ(ui.stackWindows().size(), 3u);
    EXPECT_EQ(ui.GetTopScreen(0), b);

    ui.CloseScreen(b.get());
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_TRUE(a->Visible());
    // There is an A but no I: the same instance is shown again without a second initialisation.
    EXPECT_EQ(Log(a), "A");
    // Reactivation is announced like an opening, so A follows B in the notices.
    EXPECT_EQ(changed, (std::vector<QRWElement*>{b.get(), a.get()}));
    EXPECT_EQ(ui.GetTopScreen(0), a);
}

TEST_F(UIManagerTest, ClosingAScreenBelowItsLayersTopReactivatesNothing) {
    auto a = ui.AddScreen("A", 0);
    auto b = ui.AddScreen("B", 0);
    Log(a), Log(b), changed.clear();
    ui.CloseScreen("A");
    EXPECT_TRUE(a->IsDestroyed());
    // B was already on top of layer 0, so removing A uncovers nothing, and neither an event nor a
    // notice is due.
    EXPECT_EQ(Log(b), "");
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(ui.AllScreens(), (std::vector<WindowPtr>{b}));
}

TEST_F(UIManagerTest, ClosingVisibleScreensNeverTouchesTheBottomEntry) {
    auto a = ui.AddScreen("A", 0);
    // A is the only entry and therefore the bottom one, so the call closes nothing.
    ui.CloseVisibleScreen();
    EXPECT_TRUE(manager->IsOpen(a.get()));
    EXPECT_EQ(ui.stackWindows().size(), 1u);

    auto b = ui.AddScreen("B", 1);
    auto c = ui.AddScreen("C", 2);
    ui.CloseVisibleScreen();  // through the toolkit only: the entries stay
    EXPECT_TRUE(manager->IsOpen(a.get()));
    EXPECT_FALSE(manager->IsOpen(b.get()));
    EXPECT_FALSE(manager->IsOpen(c.get()));
    EXPECT_EQ(ui.stackWindows().size(), 3u);
}

TEST_F(UIManagerTest, SavingAContextKeepsOnlyVisibleScreensAndShowingItSendsTheLayerEvents) {
    auto a = ui.AddScreen("A", 0);
    auto b = ui.AddScreen("B", 1);
    auto c = ui.AddScreen("C", 2);
    a->SetVisible(false);
    ui.SaveContext(UIManager::AllLayers);
    EXPECT_EQ(ui.lastHiddenWindows(), (std::vector<WindowPtr>{b, c}));
    // A new save replaces the earlier one instead of adding to it: C is gone and only layer 1
    // remains.
    ui.SaveContext(1);
    EXPECT_EQ(ui.lastHiddenWindows(), (std::vector<WindowPtr>{b}));

    // INT_MIN also covers all layers, so both B and C are hidden by the call below.
    ui.SaveContext(INT_MIN);
    Log(a), Log(b), Log(c);
    ui.ShowLastContext(false);
    EXPECT_FALSE(b->Visible());
    EXPECT_FALSE(c->Visible());
    EXPECT_FALSE(a->Visible());
    // A gets its D although it was hidden before and is not in the saved context, because events
    // go to the top of each layer and not to the saved windows.
    EXPECT_EQ(Log(a) + Log(b) + Log(c), "DDD");  // each layer's top screen
    ui.ShowLastContext(true);
    EXPECT_TRUE(b->Visible());
    // Showing the context restores only what was saved, so a screen hidden beforehand stays
    // hidden.
    EXPECT_FALSE(a->Visible());
}

TEST_F(UIManagerTest, LayerQueries) {
    EXPECT_EQ(ui.GetTopScreenName(0), std::nullopt);
    EXPECT_EQ(ui.TopScreen(), nullptr);
    EXPECT_EQ(ui.GetTopLayer(), 0);
    auto loose = manager->OpenWindow("D");
    EXPECT_EQ(ui.GetScreenLayer(loose.get()), 0);  // on no screen: the Default layer
    EXPECT_EQ(ui.GetScreenLayer("D"), 0);
    EXPECT_EQ(ui.GetIndexOnLayer(loose.get()), -1);

    auto back = ui.AddScreen("A", UIManager::Background);
    // Background is layer -1, yet the top layer still reads 0: the result does not drop below the
    // Default layer.
    EXPECT_EQ(ui.GetTopLayer(), 0);
    EXPECT_EQ(ui.GetTopVisibleLayer(), 0);
    EXPECT_EQ(ui.GetScreenLayer(back.get()), -1);
    auto one = ui.AddScreen("B", 1);
    auto never = ui.AddScreen("C", 3);
    never->Set("IsNeverTopLayer", Framework::Any(false));  // any value counts
    // Layer 3 is passed over because its only screen carries the attribute, so layer 1 is next.
    EXPECT_EQ(ui.GetTopVisibleLayer(), 1);
    one->SetVisible(false);
    // What remains is a hidden screen, one that never counts and the background, so the answer
    // falls back to 0.
    EXPECT_EQ(ui.GetTopVisibleLayer(), 0);
    EXPECT_EQ(ui.Get("B"), one);
    EXPECT_TRUE(ui.IsOpened("D"));  // a toolkit window, screen or not
}

TEST_F(UIManagerTest, ClosingALayerReactivatesEachNextScreenBeforeClosingIt) {
    auto a = ui.AddScreen("A", 0);
    auto b = ui.AddScreen("B", 0);
    auto c = ui.AddScreen("C", 4);
    Log(a), Log(b), Log(c);
    ui.CloseAll(0);
    // B is closed first, which activates A, now the layer's top; then A is closed in its turn,
    // giving "AD".
    EXPECT_EQ(Log(a), "AD");
    EXPECT_EQ(Log(b), "D");
    EXPECT_EQ(ui.AllScreens(), (std::vector<WindowPtr>{c}));

    const std::string keep[] = {"C"};
    ui.AddScreen("D", 0);
    // The names are those to spare: D is closed on its layer, and C stays in both lists.
    ui.CloseAll(keep);
    EXPECT_EQ(ui.AllScreens(), (std::vector<WindowPtr>{c}));
    EXPECT_EQ(Stacked(), (std::vector<WindowPtr>{c}));
    ui.CloseAll();
    EXPECT_TRUE(ui.stackWindows().empty());
    EXPECT_TRUE(Stacked().empty());
}

TEST_F(UIManagerTest, LoadingSeveralFilesNamesThemWithTheLayoutSuffix) {
    std::vector<std::string> paths = {"UI/MainMenu", "UI/Shop"};
    // The caller's own strings are changed in place, so after the call the vector holds the full
    // file names.
    ui.LoadQRWs(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"UI/MainMenu.protoqrw", "UI/Shop.protoqrw"}));
}

}  // namespace UIManagerTest

namespace UIManagerTest {

TEST_F(UIManagerTest, SwitchingHidesTheLayersTopScreenAndAddsTheNamedOneAbove) {
    changed.clear();
    auto a = ui.AddScreen("A", 0);
    auto other = ui.AddScreen("A", 3);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, other);  // a second instance, not the open one
    // The failed switch adds neither an entry nor a notice, as the stack size here and the three
    // notices at the end show.
    EXPECT_EQ(ui.SwitchScreen("Missing", 0), nullptr);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(ui.stackWindows().size(), 2u);

    auto b = ui.SwitchScreen("B", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Id(), std::optional<std::string>("B"));
    EXPECT_FALSE(a->Visible());  // hidden, still on the stack
    EXPECT_TRUE(other->Visible());  // another layer is left alone
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(ui.GetTopScreen(0), b);
    EXPECT_EQ(ui.GetTopScreen(3), other);
    // A layer without screens gives null rather than the top of a neighbouring layer.
    EXPECT_EQ(ui.GetTopScreen(1), nullptr);
    ASSERT_EQ(ui.stackWindows().size(), 3u);
    // The new entry goes to the end of the list and takes layer 0, although the entry before it is
    // on layer 3.
    EXPECT_EQ(ui.stackWindows()[2].Layer, 0);
    EXPECT_EQ(changed, (std::vector<QRWElement*>{a.get(), other.get(), b.get()}));
}

}  // namespace UIManagerTest
