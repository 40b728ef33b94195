// The screen monitor's runs of ten checks and the late depth and full-update passes.

#include "framework/ui/screens/UIProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/internal/LogState.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Rect.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace UIProcessTest {

using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWWindowManager;
using Framework::UI::UIProcess;

// Counts the "OnScreenSizeUpdated" messages that reach its object.
class SizeListener : public Engine::Component {
public:
    int received = 0;
    bool ReceiveMessage(std::string_view message) override {
        if (message != "OnScreenSizeUpdated") return false;
        ++received;
        return true;
    }
};

// An element that counts its layout passes and may run a hook in them.
class CountingElement : public QRWElement {
public:
    int updates = 0;
    std::function<void()> onUpdate;
    // Counts before the hook runs, so a pass that throws is counted too. The hook lets a test mark
    // further elements or fail in the middle of a pass.
    void DoUpdate() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
};

// Records the log and places a listener below the window root, so a layout refresh shows up both
// as a message received and as a log line. The tests create the process themselves, because with a
// manager present its first check is made as soon as the component is added.
class UIProcessTest : public WindowTesting::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        log = LogTests::RecordLog();
        // Turned on for the tests that count log lines; TearDown resets the log state so that it
        // does not reach other fixtures.
        Framework::Log::SetDebugLogEnabled(true);
        Engine::GameObject* child = Engine::GameObject::Create("panel");
        child->SetParent(root);
        listener = child->AddComponent<SizeListener>();
    }
    void TearDown() override {
        Framework::Internal::ResetLogForTests();
        WindowFixture::TearDown();
    }
    UIProcess* MakeProcess() { return Engine::GameObject::Create("ui")->AddComponent<UIProcess>(); }
    // A frame after a change of the screen's width, so that every check sees a change.
    void ResizedFrame() {
        width += 2;
        Engine::Screen::SetSize(width, 750);
        Engine::Runtime::RunFrame();
    }
    std::shared_ptr<CountingElement> Counting(const std::string& id) {
        auto element = QRWElement::Make<CountingElement>(Engine::GameObject::Create(id), nullptr, nullptr);
        element->SetId(id);
        return element;
    }

    std::shared_ptr<LogTests::RecordingLogger> log;
    SizeListener* listener = nullptr;
    // Grows by 2 before each resized frame, so the first is 1336 wide and no two in a test share a
    // width.
    int width = 1334;
};

TEST_F(UIProcessTest, ARunMakesTenChecksOnConsecutiveFramesFromTheFrameTheManagerExists) {
    // Without a manager the run waits and uses up no check.
    QRWWindowManager::Release();
    UIProcess* process = MakeProcess();
    ResizedFrame();
    ResizedFrame();
    // All ten checks are still left, although two frames with changed sizes have passed.
    EXPECT_EQ(process->monitoringFramesLeft(), 10);
    // The fixture's pointer is replaced because the old manager was released, and the new one
    // needs its root and layout size before a check can use them.
    manager = QRWWindowManager::Instantiate();
    manager->SetWindowRoot(root);
    manager->SetProjectLayoutSize({1334, 750});
    // There are more frames than checks: all 14 change the size, but only the first ten are
    // noticed.
    for (int frame = 0; frame < 14; ++frame) ResizedFrame();
    EXPECT_EQ(listener->received, 10);
    EXPECT_FALSE(process->IsMonitoring());
    EXPECT_EQ(log->Count("OnScreenSizeUpdated"), 10);
}

TEST_F(UIProcessTest, AChangeRefreshesTheLayoutOnceAndResumeOrFocusGainRestartTheRun) {
    UIProcess* process = MakeProcess();  // the first check is made at once: the stored size is 0
    EXPECT_EQ(listener->received, 1);
    EXPECT_EQ(manager->LayoutSize().x, 1334);
    for (int frame = 0; frame < 3; ++frame) Engine::Runtime::RunFrame();
    EXPECT_EQ(listener->received, 1);  // no change, no refresh

    Engine::Screen::SetSize(1000, 750);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(listener->received, 2);
    // 750 high at an aspect of 1000 / 750 gives a width of 1000.
    EXPECT_EQ(manager->LayoutSize().x, 1000);  // the height stays the project's; the width follows the aspect
    EXPECT_EQ(manager->LayoutSize().y, 750);
    // The screen size stays the same here, so the refresh shows that a changed safe area alone is
    // enough.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1000, 700));
    Engine::Runtime::RunFrame();
    EXPECT_EQ(listener->received, 3);
    // Six checks are used so far: one at creation, three without a change, one for the size and
    // one for the safe area. Ten more frames are plenty for the remaining four.
    for (int frame = 0; frame < 10; ++frame) Engine::Runtime::RunFrame();
    EXPECT_FALSE(process->IsMonitoring());

    Engine::Screen::SetSize(750, 1334);  // between runs nothing watches the screen
    Engine::Runtime::RunFrame();
    EXPECT_EQ(listener->received, 3);
    // Pausing and losing focus start nothing; only the opposite events begin a run.
    Engine::Runtime::SendPause(true);
    Engine::Runtime::SendFocus(false);
    EXPECT_FALSE(process->IsMonitoring());
    Engine::Runtime::SendPause(false);
    // Resuming checks at once, without waiting for a frame, and finds the size that was changed
    // between the runs.
    EXPECT_EQ(listener->received, 4);
    EXPECT_TRUE(process->IsMonitoring());

    for (int frame = 0; frame < 5; ++frame) ResizedFrame();
    // The check on resume and the five frames make six, so 10 - 6 = 4 are left.
    EXPECT_EQ(process->monitoringFramesLeft(), 4);
    Engine::Runtime::SendFocus(true);  // a new run starts the count again
    // The count goes back to 10 and the immediate check takes one. That check finds no new size,
    // so the total below is 4 + 5 = 9.
    EXPECT_EQ(process->monitoringFramesLeft(), 9);
    EXPECT_EQ(listener->received, 9);
}

TEST_F(UIProcessTest, AContainerMarkedWithItsChildIsRecomputedOnceThroughTheContainer) {
    using WindowTesting::Box, WindowTesting::Leaf;
    Register({Box("W", {Box("inner", {Leaf("x"), Leaf("y")}), Leaf("z")})});
    // Two instances spoilt alike: the pass runs on the first, one recursive recomputation
    // from the window on the second.
    auto window = manager->OpenWindow("W");
    auto twin = manager->OpenWindow("W");
    // A depth of -7 serves as a marker: an element that still has it afterwards was not reached by
    // the recomputation.
    auto spoil = [](const std::shared_ptr<QRWContainer>& w) {
        for (const char* id : {"inner", "x", "y", "z"}) w->FindChild(id, true)->Depth = -7;
    };
    spoil(window), spoil(twin);
    auto inner = std::dynamic_pointer_cast<QRWContainer>(window->FindChild("inner", true));

    UIProcess* process = MakeProcess();
    process->OnContainerElementAdded(inner);
    process->OnContainerElementAdded(window);
    process->OnContainerElementAdded(inner);
    // Three calls leave two marks, because the repeated one for the inner box is merged.
    EXPECT_EQ(process->MarkedForDepth(), 2u);
    // The inner box lies under the marked window and would be covered by the window's pass; the
    // window has no marked parent, so it has to be recomputed itself.
    EXPECT_TRUE(process->AParentNeedsRecomputeDepthRec(inner.get()));
    EXPECT_FALSE(process->AParentNeedsRecomputeDepthRec(window.get()));
    Engine::Runtime::RunFrame();
    EXPECT_EQ(process->MarkedForDepth(), 0u);
    Framework::UI::UIUtils::RecalculateDepthRec(twin.get());
    for (const char* id : {"inner", "x", "y", "z"}) {
        EXPECT_NE(window->FindChild(id, true)->Depth, -7) << id;
        // The twin got one plain recomputation from its window, so equal depths show that the
        // extra mark on the inner box changed nothing.
        EXPECT_EQ(window->FindChild(id, true)->Depth, twin->FindChild(id, true)->Depth) << id;
    }

    // The child alone: its subtree only.
    spoil(window);
    process->OnContainerElementAdded(inner);
    Engine::Runtime::RunFrame();
    EXPECT_NE(window->FindChild("x", true)->Depth, -7);
    // Its sibling outside the inner box keeps the marker, so the pass did not climb to the window.
    EXPECT_EQ(window->FindChild("z", true)->Depth, -7);
}

TEST_F(UIProcessTest, ElementsMarkedTwiceUpdateOnceAndMarksMadeDuringThePassWaitAFrame) {
    UIProcess* process = MakeProcess();
    auto a = Counting("a");
    auto b = Counting("b");
    auto gone = Counting("gone");
    // Marks another element while the pass is running; it must wait for the next frame instead of
    // joining the current pass.
    a->onUpdate = [&] { process->NotifyElementNeedsFullUpdate(b); };
    process->NotifyElementNeedsFullUpdate(a);
    process->NotifyElementNeedsFullUpdate(a);
    process->NotifyElementNeedsFullUpdate(gone);
    // The test gives up its reference while the mark is pending, and the pass has to cope with
    // such an entry without keeping it.
    gone.reset();
    Engine::Runtime::RunFrame();
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 0);
    // The single mark left is the one for b, made by the hook; those from before the pass are used
    // up.
    EXPECT_EQ(process->MarkedForUpdate(), 1u);
    EXPECT_EQ(log->Count("Full update on a"), 1);
    a->onUpdate = nullptr;
    Engine::Runtime::RunFrame();
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(process->MarkedForUpdate(), 0u);
}

TEST_F(UIProcessTest, AFailingUpdateLeavesEveryElementMarkedForTheNextPass) {
    UIProcess* process = MakeProcess();
    auto a = Counting("a");
    auto failing = Counting("failing");
    bool fail = true;
    failing->onUpdate = [&] {
        if (fail) throw std::runtime_error("broken layout");
    };
    process->NotifyElementNeedsFullUpdate(a);
    process->NotifyElementNeedsFullUpdate(failing);
    // Called directly instead of through a frame, so that the exception reaches the test.
    EXPECT_THROW(process->DoFullUpdates(), std::runtime_error);
    // Marks are dropped only once the whole pass succeeds, so even a, which had already updated,
    // stays marked.
    EXPECT_EQ(process->MarkedForUpdate(), 2u);
    fail = false;
    process->DoFullUpdates();
    // One update before the failure and one in the repeated pass: an element's update may run
    // again and has to tolerate that.
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(failing->updates, 2);
    EXPECT_EQ(process->MarkedForUpdate(), 0u);
}

TEST_F(UIProcessTest, RecalculatingDepthsOfALeafRecomputesOnlyTheLeaf) {
    Register({WindowTesting::Box("W", {WindowTesting::Leaf("x"), WindowTesting::Leaf("y")})});
    auto window = manager->OpenWindow("W");
    auto x = window->FindChild("x", true), y = window->FindChild("y", true);
    // Both leaves are spoilt but only x is recomputed, so y keeping -7 shows that siblings are
    // left alone.
    x->Depth = -7, y->Depth = -7;
    const int xDepth = window->MaxChildDepth + 1;  // the first child: one above its container
    Framework::UI::UIUtils::RecalculateDepthRec(x.get());
    EXPECT_EQ(x->Depth, xDepth);
    EXPECT_EQ(y->Depth, -7);
    Framework::UI::UIUtils::RecalculateDepthRec(nullptr);  // nothing
}

}  // namespace UIProcessTest
