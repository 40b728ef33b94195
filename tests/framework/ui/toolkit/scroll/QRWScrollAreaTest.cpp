// The scroll area: its content as the only direct child, children recentred and measured,
// re-anchoring, the endless-list and paging settings, the gap glide after a destroyed child,
// the speed scale, layout passes stopping animations, the kept panel, and drags from
// scripted touches raising the drag and move events in order.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/EventCamera.h"
#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace ScrollTesting {
namespace {

// Ties these tests to the shared scroll fixture, whose window and stepping helpers they use.
class QRWScrollAreaTest : public ScrollFixture {};

TEST_F(QRWScrollAreaTest, ChildrenLiveInTheContentWhichIsTheOnlyDirectChild) {
    auto area = Build(AreaModel(300, 200, QRWScrollMovement::Horizontal, {Leaf("a"), Leaf("b")}));
    // The qualified call reads the base container's own list, which holds just the content. The
    // area's ChildrenCount, FindChild and IndexOf work on the content's children instead, so the
    // two views give different counts for the same area.
    ASSERT_EQ(area->QRWContainer::Children().size(), 1u);
    EXPECT_EQ(area->QRWContainer::Children()[0].get(), area->Content());
    EXPECT_EQ(area->Content()->Id(), "ScrollContent");
    EXPECT_EQ(area->Content()->SceneObject()->transform()->parent(), area->SceneObject()->transform());
    EXPECT_EQ(area->ChildrenCount(), 2);
    EXPECT_EQ(area->FindChild(0)->Id(), "a");
    EXPECT_EQ(area->IndexOf(area->FindChild("b", false).get()), 1);
    EXPECT_TRUE(area->IsScroller());
    QRWContainer* scroller = nullptr;
    EXPECT_TRUE(QRWUtils::IsInScroller(area->FindChild(1).get(), scroller));
    // The scroller reported for a child is the content and not the area around it.
    EXPECT_EQ(scroller, area->Content());

    // Clearing the area empties the content but leaves the content element in place. Without it
    // the area would have nothing to hold children added later.
    area->RemoveAllChild();
    EXPECT_EQ(area->ChildrenCount(), 0);
    ASSERT_EQ(area->QRWContainer::Children().size(), 1u);
    EXPECT_EQ(area->QRWContainer::Children()[0].get(), area->Content());

    // Leaving its window, the area keeps its panel.
    window->RemoveChild(*area);
    EXPECT_NE(area->SceneObject()->GetComponent<Widgets::Panel>(), nullptr);
    EXPECT_NE(area->Panel(), nullptr);
}

TEST_F(QRWScrollAreaTest, ChildrenAreCentredOnTheContentWhichMeasuresTheirBoundsAndTheExtraSpace) {
    // The children cover -40 to 10 and 10 to 60. The middle of the whole is 10, and recentring
    // subtracts that from both positions.
    auto model = AreaModel(300, 200, QRWScrollMovement::Horizontal, {Leaf("a", -15, 0, 50, 10), Leaf("b", 35, 0, 50, 10)});
    model->ContentOffsetX = 5;
    auto area = Build(model);
    // The bounds ran from -40 to 60: both move by -10.
    EXPECT_FLOAT_EQ(area->FindChild(0)->X, -25);
    EXPECT_FLOAT_EQ(area->FindChild(1)->X, 25);
    // The bounds are 100 wide and the offset of 5 counts on both sides, giving 110.
    EXPECT_FLOAT_EQ(area->Content()->Width, 110);
    // After the first pass the bounds run from -50 to 50 with their middle at 0, so there is
    // nothing left to move. The width is measured afresh from the children; adding the offset to
    // the old width would make the content grow with each pass.
    area->Update();  // a second pass changes nothing
    EXPECT_FLOAT_EQ(area->FindChild(0)->X, -25);
    EXPECT_FLOAT_EQ(area->Content()->Width, 110);
}

TEST_F(QRWScrollAreaTest, ReAnchoringPinsTheContentCornerWithTheClipOffset) {
    // The content is larger than the area by 200 on both axes, so pinning a corner shifts the view
    // by half of that, 100, along each axis.
    auto area = Build(AreaModel(300, 200, QRWScrollMovement::Horizontal, {Leaf("big", 0, 0, 500, 400)}));
    struct Case {
        QRWAnchorPoint point;
        float x, y;
    };
    // One area goes through all three points in turn. The offsets return to 0 at Center and flip
    // sign at TopLeft, so each call works from the layout and does not add to the previous offset.
    for (const Case c : {Case{QRWAnchorPoint::BottomRight, 100, -100}, Case{QRWAnchorPoint::Center, 0, 0},
                         Case{QRWAnchorPoint::TopLeft, -100, 100}}) {
        SCOPED_TRACE(static_cast<int>(c.point));
        area->SetAnchorPoint(c.point, false);
        EXPECT_EQ(area->ContentAnchorPoint(), c.point);
        EXPECT_FLOAT_EQ(area->OriginalOffset().x, c.x);
        EXPECT_FLOAT_EQ(area->OriginalOffset().y, c.y);
        // The clip offset moves the visible window over the content while the area's transform
        // moves the opposite way: at BottomRight the clip x is 100 and the position x is -100.
        // Changing one without the other would make the area drift on screen.
        EXPECT_FLOAT_EQ(area->Panel()->clipOffset().x, c.x);
        EXPECT_FLOAT_EQ(area->Panel()->clipOffset().y, c.y);
        // Position and clip offset add up to the record's place.
        EXPECT_FLOAT_EQ(area->SceneObject()->transform()->localPosition().x + c.x, 0);
    }
}

TEST_F(QRWScrollAreaTest, EndlessListsAndPagingTakeTheirSizesFromTheFirstChild) {
    auto wrapModel = AreaModel(300, 200, QRWScrollMovement::Horizontal, {Leaf("a", 0, 0, 120.7f, 50), Leaf("b")});
    wrapModel->InfiniteScroll = true;
    wrapModel->ContentOffsetX = 4;
    auto endless = Build(wrapModel);
    ASSERT_NE(endless->WrapContent(), nullptr);
    // The first child's width of 120.7 and the offset of 4 make 124.7, and the item size keeps the
    // whole number 124. The offset counts once here, unlike in the content's width, where it
    // counts on both sides.
    EXPECT_EQ(endless->WrapContent()->itemSize(), 124);
    EXPECT_TRUE(endless->WrapContent()->cullContent());

    auto paged = Build(AreaModel(300, 200, QRWScrollMovement::Vertical, {Leaf("a", 0, 0, 100, 300)}));
    EXPECT_EQ(paged->CenterOnChild(), nullptr);
    // The centring component does not exist until paging is switched on. It then sits on the
    // content's scene object, not on the area's.
    paged->SetPagingEnabled(true);
    paged->Update();
    ASSERT_NE(paged->CenterOnChild(), nullptr);
    // 240 is four fifths of 300, the first child's height; the area itself is only 200 high.
    EXPECT_FLOAT_EQ(paged->CenterOnChild()->nextPageThreshold(), 240);
    EXPECT_EQ(paged->Content()->SceneObject()->GetComponent<Widgets::CenterOnChild>(), paged->CenterOnChild());
}

TEST_F(QRWScrollAreaTest, ADestroyedChildMakesTheNextPassGlideBackAndEndTheDrag) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical,
                                {Leaf("a", 0, 100, 300, 100), Leaf("b", 0, 0, 300, 100), Leaf("c", 0, -100, 300, 100)}));
    int stops = 0;
    area->StopDragging.Add([&stops](QRWScrollArea*) { ++stops; });
    const float before = PositionY(*area);
    area->Update();
    // Forty steps last about 0.67 s, longer than the 0.5 s glide, so a glide started by mistake
    // would have shown by now.
    Steps(40);
    EXPECT_FLOAT_EQ(PositionY(*area), before);  // nothing glides without a destroyed child
    EXPECT_EQ(stops, 0);

    // Two children of height 100 remain, so the content shrinks to 200 in an area 300 high. The
    // glide ends at 200 - 300 = -100 with the clip offset at 100, the two again adding up to 0.
    area->DestroyChild(*area->FindChild(0));
    area->Update();
    EXPECT_FLOAT_EQ(area->Content()->Height, 200);
    Steps(30);  // 0.5 s
    EXPECT_NEAR(PositionY(*area), 200 - 300, 1e-3);
    EXPECT_NEAR(ClipY(*area), 100, 1e-3);
    EXPECT_EQ(stops, 1);
    // The destroyed child counts for one pass only. If it were still remembered, this pass would
    // start a second glide and raise StopDragging again.
    area->Update();
    Steps(40);
    EXPECT_EQ(stops, 1);  // consumed by that pass
}

TEST_F(QRWScrollAreaTest, TheSpeedScaleSetsBothAxesAndReadsTheViewAxis) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Horizontal));
    area->SetSpeedScale(2);
    EXPECT_FLOAT_EQ(area->ScrollView()->scale().x, 2);
    EXPECT_FLOAT_EQ(area->ScrollView()->scale().y, 2);
    // Unequal values on the axes show which one SpeedScale reads: x (2) while the view scrolls
    // horizontally, and y (3) after the change of direction and a layout pass.
    area->ScrollView()->SetScale({2, 3, 0});
    EXPECT_FLOAT_EQ(area->SpeedScale(), 2);
    area->ScrollMovement = QRWScrollMovement::Vertical;
    area->Update();
    EXPECT_FLOAT_EQ(area->SpeedScale(), 3);
    // The scrolling lock switches the scroll view.
    area->SetScrollingLock(true);
    EXPECT_FALSE(area->ScrollView()->enabled());
    EXPECT_TRUE(area->ScrollingLock());
}

TEST_F(QRWScrollAreaTest, ALayoutPassStopsARunningScrollAnimationWhereItIs) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical,
                                {Leaf("top", 0, 400, 300, 100), Leaf("mid", 0, 0, 300, 100), Leaf("low", 0, -400, 300, 100)}));
    Tween::TweenerPtr tween = area->ScrollTo(0, 0.3f);
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(area->ScrollingTween(), tween);
    // The animation lasts 0.3 s, so after 0.1 s it is under way but not finished, and the layout
    // pass interrupts it midway.
    Step(0.1);
    const float during = ClipY(*area);
    area->Update();
    // The local pointer lets the test ask the animation about its state after the area has dropped
    // it.
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(area->ScrollingTween(), nullptr);
    // Two more seconds go well past the animation's planned end. An unchanged offset shows that it
    // was really stopped, neither finished at once nor still running.
    Steps(20, 0.1);
    EXPECT_FLOAT_EQ(ClipY(*area), during);
}

TEST_F(QRWScrollAreaTest, ADragFromScriptedTouchesRaisesTheDragAndMoveEventsInOrder) {
    Engine::Screen::SetSize(200, 100);
    Engine::GameObject* eye = Engine::GameObject::Create("eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so 100 pixels show 100 units and a touch
    // moved by 10 pixels moves by 10 units.
    camera->SetOrthographicSize(50);  // one world unit per pixel
    eye->AddComponent<Widgets::EventCamera>();
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical,
                                {Leaf("a", 0, 200, 300, 100), Leaf("b", 0, 0, 300, 100), Leaf("c", 0, -200, 300, 100)}));
    window->SceneObject()->transform()->SetPosition({0, 0, 10});
    std::vector<std::string> events;
    // Moving can be raised on many frames in a row, so a name equal to the last entry is skipped.
    // The list then shows the order of events and does not depend on the number of frames.
    auto record = [&events](const char* name) {
        return [&events, name](QRWScrollArea*) {
            if (events.empty() || events.back() != name) events.push_back(name);
        };
    };
    area->StartDragging.Add(record("StartDragging"));
    area->StartMoving.Add(record("StartMoving"));
    area->Moving.Add(record("Moving"));
    area->StopDragging.Add(record("StopDragging"));
    area->StopMoving.Add(record("StopMoving"));
    const float start = PositionY(*area);
    // Each phase gets a step of its own, because the next SetTouches replaces the touches before
    // it. The finger lifts at 80, where it already was, so the release adds no movement.
    for (const auto& [y, phase] : std::vector<std::pair<float, Engine::TouchPhase>>{
             {50, Engine::TouchPhase::Began}, {70, Engine::TouchPhase::Moved}, {80, Engine::TouchPhase::Moved},
             {80, Engine::TouchPhase::Ended}}) {
        Engine::Input::SetTouches({Engine::Touch(0, {100, y}, phase)});
        Step();
    }
    // The finger is up but the content is still gliding. That is why Moving appears a second time
    // after StopDragging, and why StopMoving comes last.
    EXPECT_TRUE(area->IsMoving());
    EXPECT_GT(PositionY(*area), start);
    // Clearing the touches keeps the ended touch from being fed in again on every later step. The
    // 300 steps then give the glide time to run out.
    Engine::Input::SetTouches({});
    Steps(300);
    EXPECT_FALSE(area->IsMoving());
    EXPECT_EQ(events, (std::vector<std::string>{"StartDragging", "StartMoving", "Moving", "StopDragging", "Moving", "StopMoving"}));
    // Input and screen size are global, so they are put back for the tests that follow.
    Engine::Input::Reset();
    Engine::Screen::SetSize(1920, 1080);
}

TEST_F(QRWScrollAreaTest, AClonedAreaCopiesItsSettingsAndTheContentsChildren) {
    auto model = AreaModel(300, 200, QRWScrollMovement::Vertical, {Leaf("a"), Leaf("b")});
    model->SoftnessX = 3, model->ContentOffsetY = 7, model->ScrollVerticalId = "bar", model->DisableDragIfFits = true;
    auto area = Build(model);
    EXPECT_FALSE(area->DisableDragIfFits);  // the record's value is not read
    // Setting the flag by hand, away from its default of false, is what lets the check on the copy
    // show that cloning carries it over.
    area->DisableDragIfFits = true;
    area->SetPagingEnabled(true);
    auto copy = std::dynamic_pointer_cast<QRWScrollArea>(area->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->SoftnessX, 3);
    EXPECT_FLOAT_EQ(copy->ContentOffsetY, 7);
    EXPECT_EQ(copy->ScrollMovement, QRWScrollMovement::Vertical);
    EXPECT_EQ(copy->ScrollVerticalId, "bar");
    EXPECT_TRUE(copy->DisableDragIfFits);
    EXPECT_FALSE(copy->PagingEnabled());  // not copied
    // The copy has a single content of its own, holding new copies of the children. Were the
    // original's content cloned in as an ordinary child, this list would have two entries.
    EXPECT_EQ(copy->QRWContainer::Children().size(), 1u);
    EXPECT_EQ(copy->ChildrenCount(), 2);
    EXPECT_NE(copy->FindChild(0), area->FindChild(0));
    EXPECT_EQ(copy->FindChild(1)->Id(), "b");
    EXPECT_NE(copy->Content(), area->Content());

    auto plain = ElementTesting::Window(Box("plain"));
    // Null arguments make the construction throw instead of yielding a half-built area.
    EXPECT_THROW(QRWElement::Make<QRWScrollArea>(nullptr, nullptr, plain.get()), Base::ArgumentException);
}

TEST_F(QRWScrollAreaTest, InsertingAChildWithoutBindingSettingsLaysTheChildrenOutWithoutSpacing) {
    auto model = AreaModel(300, 200, QRWScrollMovement::Vertical, {Leaf("a", 0, 0, 50, 40), Leaf("b", 0, 0, 50, 40)});
    model->ContentOffsetX = 2, model->ContentOffsetY = 3;
    auto area = Build(model);
    area->InsertChild(ElementTesting::Plain(Leaf("first", 0, 0, 50, 40)), 0);
    ASSERT_EQ(area->ChildrenCount(), 3);
    EXPECT_EQ(area->FindChild(0)->Id(), "first");
    // Inserting one child lays out all three again, anchored at the top left with the content
    // offsets as margins. The top margin is 3 for each of them, although the children are 40 high,
    // so no running distance is added from one to the next.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(area->FindChild(i)->Anchor, AnchorBitfield::Top | AnchorBitfield::Left);
        EXPECT_FLOAT_EQ(area->FindChild(i)->LeftMargin, 2);
        EXPECT_FLOAT_EQ(area->FindChild(i)->TopMargin, 3);
    }
}

TEST_F(QRWScrollAreaTest, DraggableChildrenGetTriggerColliders) {
    auto area = Build(AreaModel(300, 200, QRWScrollMovement::Vertical, {Leaf("a"), Leaf("b")}));
    std::shared_ptr<QRWElement> a = area->FindChild(0), b = area->FindChild(1);
    // Both children get a collider but only the first gets a drag-scroll component, so the
    // component and not the collider decides which one becomes a trigger.
    a->AddBoxCollider();
    a->AddDragScrollComponent();
    b->AddBoxCollider();
    area->UpdateScrollViewContentForElement(*a);
    area->UpdateScrollViewContentForElement(*b);
    EXPECT_TRUE(a->Collider()->isTrigger());
    EXPECT_FALSE(b->Collider()->isTrigger());  // no drag-scroll component
    // The update also connects the child's drag-scroll component to the area's scroll view, so
    // that drags on the child move the area.
    EXPECT_EQ(a->GetDragScrollComponent()->scrollView(), area->ScrollView());
    area->CullWidgetsWhileDragging();
    EXPECT_TRUE(area->Panel()->cullWhileDragging());
    // The content's own collider catches drags for the area's scroll view.
    EXPECT_EQ(area->Content()->GetDragScrollComponent()->scrollView(), area->ScrollView());
}

}  // namespace
}  // namespace ScrollTesting
