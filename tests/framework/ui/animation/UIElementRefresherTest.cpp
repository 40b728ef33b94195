// The element refresher: one refresh per element in the next frame, whatever was asked.

#include "framework/ui/animation/UIElementRefresher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "tests/core/UpdateLoopFixture.h"

namespace UIElementRefresherTest {

using Framework::Any;
using Framework::QuorWin::QRWContainer;
using Framework::UI::UIElementRefresher;

// Blocks are real containers with a real script, so a refresh is observed as a script function
// call that raises a script variable. A test must run frames before it can see a count rise.
class UIElementRefresherTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        // The window manager's start-up registration of the container's events (a script is
        // bound to its element's type).
        Framework::QuorWin::EventMethodDispatcher::RegisterEvents(Framework::TypeOf<QRWContainer>(),
                                                                  Framework::TypeOf<Framework::QuorWin::QRWContainerModel>(),
                                                                  Framework::TypeOf<QRWContainer>());
    }
    // An element whose script counts its refreshes.
    std::shared_ptr<QRWContainer> Block(const char* function = "RefreshData") {
        // The function name is spliced into the script because the refresher calls the function by
        // name. A refresher built with "Redraw" needs Block("Redraw"), while one built without a
        // name calls RefreshData, the default here.
        auto element = std::make_shared<QRWContainer>();
        element->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(
            std::string("int refreshes = 0;\nvoid ") + function + "(object e, object x) { refreshes = refreshes + 1; }"));
        return element;
    }
    static int Refreshes(const std::shared_ptr<QRWContainer>& element) {
        return element->Script()->GetVariable("refreshes")->GetValue().As<int>();
    }
};

TEST_F(UIElementRefresherTest, ManyRequestsInOneFrameRefreshEachBlockOnceInTheNext) {
    auto refresher = std::make_shared<UIElementRefresher>();
    auto a = Block();
    auto b = Block();
    refresher->RegisterBlock(a);
    refresher->RegisterBlock(b, Any(), false);
    refresher->RegisterBlock(a);  // once per element
    // These ten requests come on top of the registrations. The count is still 0 afterwards, so a
    // request only marks work for a later frame and never runs the script inside the call.
    for (int i = 0; i < 10; ++i) refresher->RefreshBlocks();
    EXPECT_EQ(refresher->BlockCount(), 2u);
    EXPECT_EQ(Refreshes(a), 0);
    Frames(2);
    EXPECT_EQ(Refreshes(a), 1);
    EXPECT_EQ(Refreshes(b), 1);
    EXPECT_FALSE(refresher->offerBlockIsDirty());
    // A second round shows that the refresher can be asked again once its dirty flag is cleared: a
    // goes from 1 to 2.
    refresher->RefreshBlocks();
    Frames(2);
    EXPECT_EQ(Refreshes(a), 2);
}

TEST_F(UIElementRefresherTest, BlocksWhoseDataIsNoLongerTheRefreshersOrThatAreGoneAreDropped) {
    auto refresher = std::make_shared<UIElementRefresher>("Redraw");
    auto first = Block("Redraw");
    auto second = Block("Redraw");
    auto gone = Block("Redraw");
    // Two separate objects are needed because data contexts are compared by reference here.
    const Any dataA(std::make_shared<std::string>("A"));
    const Any dataB(std::make_shared<std::string>("B"));
    refresher->RegisterBlock(gone, Any(), false);
    refresher->RegisterBlock(first, dataA, false);
    // Registering second makes dataB the refresher's data, so first, which still carries dataA, no
    // longer matches and is dropped when the refresh runs.
    refresher->RegisterBlock(second, dataB);
    EXPECT_TRUE(first->DataContext.ReferenceEquals(dataA));
    // This was the test's only owner of the element, so the refresher must not keep a registered
    // element alive. Of three registrations one has expired and one has stale data, which leaves
    // the count of 1 below.
    gone.reset();
    Frames(2);
    EXPECT_EQ(Refreshes(first), 0);
    EXPECT_EQ(Refreshes(second), 1);
    EXPECT_EQ(refresher->BlockCount(), 1u);
}

TEST_F(UIElementRefresherTest, APendingRefreshOfARefresherThatIsGoneDoesNothing) {
    auto refresher = std::make_shared<UIElementRefresher>();
    auto a = Block();
    refresher->RegisterBlock(a);
    // Registration alone has left a refresh pending at this point. The element stays alive, so a
    // count of 0 can only come from the missing refresher.
    refresher.reset();
    Frames(2);
    EXPECT_EQ(Refreshes(a), 0);
}

}  // namespace UIElementRefresherTest
