// The items in view of a bound list: windows taken from and given back to their pools as the
// view scrolls, parked windows, the staggered first display, the item colliders locked after
// a drag, template asset marks and the screen monitor told of built container windows.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace ScrollTesting {
namespace {

// Drives a bound scroll list through scrolling, parking, staggered display, drag locking and
// destruction, and checks which items are in view and which of them hold a window. A typical test
// binds rows, calls Update on the area to lay them out, moves the scroll view and refreshes the
// content, then reads the visible items, the pool for a template and the windows' scene objects.
// Being in view and having a window are separate states, so Shown counts windows while
// VisibleIndexes, from the fixture, lists items. Time passes through Step and Steps, so delays and
// frame counts are exact.
class ScrollVisibilityTest : public ScrollFixture {
protected:
    // Counts the items in view that already have a window; during a staggered display this is
    // lower than the number of items in view.
    static int Shown(const QRWScrollContent& content) {
        int shown = 0;
        for (const QRWScrollItem* item : content.VisibleItems()) shown += item->Element ? 1 : 0;
        return shown;
    }
    // Slides the view down the list by `distance` and refreshes the content.
    static void ScrollBy(QRWScrollArea& area, float distance) {
        // Moving the view does not by itself settle which items hold windows here; the explicit
        // content refresh after it does.
        area.ScrollView()->MoveRelative({0, distance, 0});
        area.Content()->UpdateContent();
    }
};

TEST_F(ScrollVisibilityTest, ItemsLeavingTheViewGiveTheirWindowsBackAndEnteringOnesTakeThem) {
    auto area = BoundList(50);
    area->Update();
    QRWScrollContent& content = *area->Content();
    // An item starting exactly at the bottom edge is not in view.
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Shown(content), 3);
    const Framework::Pool<QRWElement>* pool = content.ElementsPool("Row");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Items().Count(), 3);
    const std::shared_ptr<QRWElement> first = content.Item(0).Element;

    ScrollBy(*area, 150);
    // The view now covers 150 to 450 of rows 100 high, so item 1 (100 to 200) and item 4 (400 to
    // 500) are both partly in view.
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(content.Item(0).Element, nullptr);
    EXPECT_FALSE(content.Item(0).IsVisible);
    EXPECT_EQ(content.Item(3).Element, first);  // the window item 0 gave back
    // Items 3 and 4 came in and item 0 went out: one window was reused and one was built, so 3
    // grows to 4 and none is left free.
    EXPECT_EQ(pool->Items().Count(), 4);
    EXPECT_EQ(pool->FreeItemsCount(), 0);
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(first->DataContext.ReferenceEquals(content.Item(3).Data()));

    // Far down the list the same four windows serve.
    ScrollBy(*area, 2000);
    // The offset is 150 + 2000 = 2150, so the view ends at 2450 and item 24, starting at 2400, is
    // the last one in it.
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(pool->Items().Count(), 4);
    EXPECT_EQ(content.ChildrenCount(), 4);
}

TEST_F(ScrollVisibilityTest, AStretchedZoneShowsMoreItems) {
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Row");
    // Twice the 300 view is 600. Items 0 to 4 fit a zone widened by 150 at both ends, which
    // reaches 450 at the bottom; widening it downwards alone would bring in item 5 as well.
    info->DetectZoneScale = 2;
    auto area = BoundList(50, info);
    area->Update();
    EXPECT_EQ(VisibleIndexes(*area->Content()), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ScrollVisibilityTest, ParkedWindowsAreHiddenRenamedAndFarAcrossTheAxis) {
    auto area = BoundList(10);
    area->Update();
    std::vector<std::shared_ptr<QRWElement>> windows;
    // Shared pointers are kept because the items are gone after the removal and could no longer
    // lead to their windows.
    for (const auto& child : area->Content()->Children()) windows.push_back(child);
    ASSERT_EQ(windows.size(), 3u);
    area->RemoveAllChild();  // bound mode: the list empties and every window is parked
    EXPECT_EQ(area->Content()->ItemsCount(), 0);
    EXPECT_TRUE(area->UseOptimisation());
    for (const auto& w : windows) {
        EXPECT_FALSE(w->Visible());
        EXPECT_FALSE(w->SceneObject()->activeSelf());
        const std::string& name = w->SceneObject()->name();
        // The suffix is six characters long, so the size check demands that something of the
        // former name still stands before it.
        EXPECT_TRUE(name.size() > 6 && name.ends_with(".reset")) << name;
        EXPECT_FLOAT_EQ(w->LeftMargin, QRWScrollContent::ParkedMargin);
    }
    // Shown again, a window takes its name back.
    area->BindData(Any(Rows(2)), nullptr);
    area->Update();
    EXPECT_EQ(area->Content()->Item(0).Element->SceneObject()->name(), "Row");

    // A horizontal list parks its windows below.
    RegisterWindow(Box("Column", {Leaf("column", 0, 0, 100, 300)}, 100, 300));
    auto row = Build(AreaModel(300, 300, QRWScrollMovement::Horizontal));
    // With no delay the windows are there right after Update, without stepping the clock.
    row->Content()->DisplayDelay = 0;
    row->BindData(Any(Rows(2)), Framework::TypeOf<Row>(), std::optional<std::string>("Column"));
    row->Update();
    // Taken before the removal, since Item(0) no longer exists once the list is empty.
    const std::shared_ptr<QRWElement> w = row->Content()->Item(0).Element;
    ASSERT_NE(w, nullptr);
    row->RemoveAllChild();
    EXPECT_FLOAT_EQ(w->TopMargin, QRWScrollContent::ParkedMargin);
}

TEST_F(ScrollVisibilityTest, TheFirstDisplayShowsOneItemPerDelayAndHoldsRefreshesUntilItEnds) {
    RegisterWindow(Box("Short", {Leaf("short", 0, 0, 300, 60)}, 300, 60));
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    QRWScrollContent& content = *area->Content();
    ASSERT_FLOAT_EQ(content.DisplayDelay, 0.006f);
    area->BindData(Any(Rows(20)), Framework::TypeOf<Row>(), std::optional<std::string>("Short"));
    area->Update();
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{0, 1, 2, 3, 4}));
    // Even the first window waits for one delay, so nothing is shown straight after Update.
    EXPECT_EQ(Shown(content), 0);
    Step(0.006);
    EXPECT_EQ(Shown(content), 1);
    // Scroll-view updates do not refresh the content before the display ends.
    area->ScrollView()->MoveRelative({0, 120, 0});
    // The handler is called directly, as a moved scroll view would do it; the item list must stay
    // frozen or the running display would lose the items it is still working through.
    area->ScrollView()->onUpdate();
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{0, 1, 2, 3, 4}));
    Steps(3, 0.006);
    EXPECT_EQ(Shown(content), 4);
    EXPECT_FALSE(content.HasLoadedFirstDisplay);
    Step(0.006);  // 0.030 s after the start
    EXPECT_EQ(Shown(content), 5);
    EXPECT_TRUE(content.HasLoadedFirstDisplay);
    EXPECT_FALSE(content.FirstDisplay);
    area->ScrollView()->onUpdate();
    // The move by 120 made during the display takes effect now: the view covers 120 to 420, so
    // item 2 starts on its top edge and item 7, starting at 420, stays out.
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Shown(content), 5);  // from now on at once
}

TEST_F(ScrollVisibilityTest, ADestroyedContentStopsTheStaggeredDisplay) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    area->BindData(Any(Rows(5)), Framework::TypeOf<Row>(), std::optional<std::string>("Row"));
    area->Update();
    Step(0.006);
    area->Destroy();
    // Three rows are in view and one has its window, so five more delays would be ample to finish
    // the display if it were still running.
    Steps(5, 0.006);
    EXPECT_FALSE(area->Content()->HasLoadedFirstDisplay);
}

TEST_F(ScrollVisibilityTest, ItemCollidersAreOffForTenFramesAfterEachDragEnd) {
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Row");
    info->LockWhenMoving = true;
    auto area = BoundList(10, info);
    area->Update();
    QRWScrollContent& content = *area->Content();
    auto enabled = [&content] {
        int on = 0;
        // Both the collider and the drag component must be on for an item to count, so leaving
        // either of them on or off by mistake changes the total.
        for (const QRWScrollItem* item : content.VisibleItems())
            on += item->Element->Collider()->enabled() && item->Element->GetDragScrollComponent()->enabled() ? 1 : 0;
        return on;
    };
    ASSERT_EQ(enabled(), 3);
    area->ScrollView()->onDragFinished();
    EXPECT_TRUE(content.Locked());
    EXPECT_EQ(enabled(), 0);
    Steps(5);
    area->ScrollView()->onDragFinished();  // the count starts again
    // This is frame 14 after the first drag end but frame 9 after the second, so the items stay
    // locked only because the second drag restarted the count.
    Steps(9);
    EXPECT_EQ(enabled(), 0);
    Step();
    EXPECT_FALSE(content.Locked());
    EXPECT_EQ(enabled(), 3);
    // Without the setting a drag end locks nothing.
    info->LockWhenMoving = false;
    area->ScrollView()->onDragFinished();
    EXPECT_FALSE(content.Locked());
}

TEST_F(ScrollVisibilityTest, EachTemplateIsMarkedLoadedAlongsideTheOthersVisibleItems) {
    RegisterWindow(Box("NoteRow", {Leaf("note", 0, 0, 300, 50)}, 300, 50));
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Row");
    info->AddTemplate(Framework::TypeOf<Note>(), "NoteRow");
    auto area = BoundList(0, info);
    // Two row heights of 100 and one of 50 make 250, so all three items fit in the 300 view and
    // both templates are in use at once.
    area->AddItem(std::vector<Any>{Any(std::make_shared<Row>()), Any(std::make_shared<Note>()), Any(std::make_shared<Row>())});
    area->Update();
    QRWScrollContent& content = *area->Content();
    EXPECT_EQ(Shown(content), 3);
    EXPECT_TRUE(content.EnsureTemplate("Row")->IsAssetLoaded);
    EXPECT_TRUE(content.EnsureTemplate("NoteRow")->IsAssetLoaded);
    for (const QRWScrollItem* item : content.VisibleItems()) EXPECT_TRUE(item->IsAssetLoaded);
}

TEST_F(ScrollVisibilityTest, TheMonitorIsToldOfEveryContainerWindowBuilt) {
    std::vector<const QRWContainer*> told;
    QRWScrollContent::OnContainerWindowBuilt = [&told](const std::shared_ptr<QRWContainer>& content) {
        told.push_back(content.get());
    };
    // The outer box has a box as its child, which makes the item window a container, unlike the
    // plain leaf behind "Row".
    RegisterWindow(Box("Card", {Box("card", {Leaf("title")}, 300, 100)}, 300, 100));
    auto cards = BoundList(0);
    cards->BindData(Any(Rows(5)), Framework::TypeOf<Row>(), std::optional<std::string>("Card"));
    cards->Update();
    // The hook is handed the list's content and not the new window, so three windows built for
    // five rows give the same pointer three times.
    EXPECT_EQ(told, (std::vector<const QRWContainer*>(3, cards->Content())));
    told.clear();
    auto rows = BoundList(5);  // "Row" items are plain leaves
    rows->Update();
    EXPECT_TRUE(told.empty());
}

TEST_F(ScrollVisibilityTest, DestroyingTheChildrenForgetsItemsAndPools) {
    auto area = BoundList(10);
    area->Update();
    area->DestroyChildren();
    EXPECT_EQ(area->Content()->ItemsCount(), 0);
    EXPECT_EQ(area->Content()->ChildrenCount(), 0);
    // Unlike RemoveAllChild, which parks the windows for later use, this drops the pool itself,
    // and the next item has to start a new one.
    EXPECT_EQ(area->Content()->ElementsPool("Row"), nullptr);
    area->AddItem(Any(std::make_shared<Row>()));  // the templates stay
    area->Update();
    EXPECT_EQ(Shown(*area->Content()), 1);
}

}  // namespace
}  // namespace ScrollTesting
