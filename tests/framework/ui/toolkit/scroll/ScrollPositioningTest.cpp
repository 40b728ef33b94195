// Positioning a scroll area by code: scrolling to a child or an item at once or animated,
// ratios, offsets, saved positions, the edge tables, centring the content, re-laying the
// children out, turns by drag amount, scrolling to an item window in a bound list, and an
// area dropped while it scrolls.

#include <memory>
#include <vector>

#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace ScrollTesting {
namespace {

// Moves scroll areas by code and reads the result as the panel's clip offset, its position and the
// anchor point. The clip offset tells where the middle of the view lies in the content, measured
// upwards from the content's middle. Scrolling changes position and clip offset by opposite
// amounts, so several tests check that their sum stays the same. A duration of 0 acts at once,
// while a longer one needs Step to advance the clock and run a frame.
class ScrollPositioningTest : public ScrollFixture {
protected:
    // A vertical area 200 high over one child 1000 high.
    std::shared_ptr<QRWScrollArea> Tall() {
        // The content exceeds the view by 800, so the clip offset runs from 400 at the top to -400
        // at the bottom.
        return Build(AreaModel(300, 200, QRWScrollMovement::Vertical, {Leaf("tall", 0, 0, 300, 1000)}));
    }
};

TEST_F(ScrollPositioningTest, ScrollingToAnIndexOutsideTheListMovesNothing) {
    auto area = BoundList(3);
    const float clip = ClipY(*area);
    EXPECT_EQ(area->ScrollTo(3, 0.2f), nullptr);
    EXPECT_EQ(area->ScrollTo(-1, 0), nullptr);
    // A jump that succeeds returns null as well, so the unchanged clip offset is what proves that
    // nothing moved.
    EXPECT_FLOAT_EQ(ClipY(*area), clip);
}

TEST_F(ScrollPositioningTest, AnItemIsReachedAtOnceOrByAnAnimationThatALayoutPassStops) {
    auto area = BoundList(10);  // items 100 high, the content 1000 high, the panel 300 high
    EXPECT_EQ(area->ScrollTo(4, 0), nullptr);
    // The middle of the view lies 150 above the content's middle at 500, which is 350 from the
    // top. The view then covers 200 to 500, hence items 2 to 4 with the target last.
    EXPECT_FLOAT_EQ(ClipY(*area), 150);  // -(400 - 50 - 500)
    EXPECT_FLOAT_EQ(PositionY(*area) + ClipY(*area), 0);
    EXPECT_EQ(VisibleIndexes(*area->Content()), (std::vector<int>{2, 3, 4}));
    EXPECT_FLOAT_EQ(area->PanelClipOffset().y, 150);

    Tween::TweenerPtr tween = area->ScrollTo(9, 0.3f);
    ASSERT_NE(tween, nullptr);
    // A single frame covers the whole duration. Item 9 gives -(900 - 50 - 500) = -350, right at
    // the limit of (1000 - 300) / 2.
    Step(0.3);
    EXPECT_FLOAT_EQ(ClipY(*area), -350);  // clamped to half the range
    EXPECT_EQ(area->ScrollingTween(), nullptr);  // cleared when it completed

    tween = area->ScrollTo(0, 0.3f);
    Step(0.1);
    area->Update();
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(ScrollPositioningTest, AnAreaLetGoDuringItsScrollingIsLeftAlone) {
    auto area = Build(AreaModel(300, 100, QRWScrollMovement::Horizontal,
                                {Leaf("a", -200, 0, 100, 100), Leaf("b", 200, 0, 100, 100)}));
    Tween::TweenerPtr tween = area->ScrollTo(1, 0.3f);
    ASSERT_NE(tween, nullptr);
    Step(0.1);
    // Area and window are both let go, while the test keeps the tween. It must run on to its end:
    // 0.1 + 0.1 + 0.2 seconds exceed the 0.3 asked for.
    area.reset();
    window.reset();
    // The remaining steps find the area gone and touch nothing of it.
    Step(0.1);
    Step(0.2);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ScrollPositioningTest, RatiosAndOffsetsPlaceTheClipOffset) {
    auto area = Tall();
    struct Case {
        float ratio, clip;
    };
    // The offset follows 400 - 800 * ratio, so 0.5 gives 0. A ratio of 2 counts as 1.
    for (const Case c : {Case{0, 400}, Case{1, -400}, Case{2, -400}, Case{0.5f, 0}}) {
        area->ScrollToRatioV(c.ratio);
        EXPECT_FLOAT_EQ(ClipY(*area), c.clip) << c.ratio;
    }
    const float sum = PositionY(*area) + ClipY(*area);
    area->ScrollToOffsetV(25);
    EXPECT_FLOAT_EQ(ClipY(*area), -25);
    EXPECT_FLOAT_EQ(PositionY(*area) + ClipY(*area), sum + 0);
    // Half the content plus 25 minus half the view gives the view's upper edge, 425 from the top.
    // The ratio below uses the lower edge instead: 625 / 1000 = 0.625, so it would be 0.2 at the
    // very top.
    EXPECT_FLOAT_EQ(area->GetScrollOffsetFromTop(), 500 + 25 - 100);
    EXPECT_FLOAT_EQ(area->GetScrollRatioFromTop(), (425.0f + 200) / 1000);
}

TEST_F(ScrollPositioningTest, ASavedPositionIsRestored) {
    auto area = Tall();
    int stops = 0;
    area->StopDragging.Add([&stops](QRWScrollArea*) { ++stops; });
    area->ScrollToOffsetV(120);
    const QRWScrollArea::ScrollPosition saved = area->SaveScrollPosition();
    area->ScrollToOffsetV(-300);
    area->RestoreScrollPosition(saved);
    EXPECT_FLOAT_EQ(ClipY(*area), -120);
    EXPECT_FLOAT_EQ(area->Y, PositionY(*area));
    // One stop for each of the two offsets and one for the restore; saving adds none.
    EXPECT_EQ(stops, 3);
}

TEST_F(ScrollPositioningTest, EdgesKeepTheOtherAxisOfTheAnchorPoint) {
    using P = QRWAnchorPoint;
    struct Case {
        void (QRWScrollArea::*edge)(bool);
        P from, to;
    };
    const std::vector<Case> cases{
        {&QRWScrollArea::ScrollToLeft, P::BottomRight, P::BottomLeft}, {&QRWScrollArea::ScrollToLeft, P::Center, P::Left},
        {&QRWScrollArea::ScrollToLeft, P::TopRight, P::TopLeft},      {&QRWScrollArea::ScrollToRight, P::Bottom, P::BottomRight},
        {&QRWScrollArea::ScrollToRight, P::Left, P::Right},           {&QRWScrollArea::ScrollToTop, P::Right, P::TopRight},
        {&QRWScrollArea::ScrollToTop, P::BottomLeft, P::TopLeft},     {&QRWScrollArea::ScrollToTop, P::Center, P::Top},
        {&QRWScrollArea::ScrollToBottom, P::TopRight, P::BottomRight}, {&QRWScrollArea::ScrollToBottom, P::Top, P::Bottom},
    };
    auto area = Tall();
    for (const Case& c : cases) {
        // One area serves the whole table, so the anchor point is set anew before the edge is
        // applied.
        area->SetAnchorPoint(c.from, false);
        (area.get()->*c.edge)(false);
        EXPECT_EQ(area->ContentAnchorPoint(), c.to) << static_cast<int>(c.from);
    }
    area->SetAnchorPoint(P::TopLeft, false);
    area->ScrollToBottomFast();
    EXPECT_EQ(area->ContentAnchorPoint(), P::BottomLeft);
    EXPECT_FLOAT_EQ(ClipY(*area), -400);
}

TEST_F(ScrollPositioningTest, CentringTheContentOnlyActsWhenItIsSmallerAlongTheMovement) {
    using P = QRWAnchorPoint;
    auto wide = Build(AreaModel(600, 200, QRWScrollMovement::Horizontal, {Leaf("small", 0, 0, 300, 100)}));
    // A content of 300 in a view of 600 takes the middle across, while the upper, middle or lower
    // part of the anchor point stays.
    for (const auto& [from, to] : std::vector<std::pair<P, P>>{{P::TopRight, P::Top}, {P::Left, P::Center}, {P::BottomLeft, P::Bottom}}) {
        wide->SetAnchorPoint(from, false);
        wide->CenterOnContent();
        EXPECT_EQ(wide->ContentAnchorPoint(), to);
    }
    // A content of 300 does not fit a view of 200, so the anchor point must stay as it was.
    auto narrow = Build(AreaModel(200, 200, QRWScrollMovement::Horizontal, {Leaf("big", 0, 0, 300, 100)}));
    narrow->SetAnchorPoint(P::TopRight, false);
    narrow->CenterOnContent();
    EXPECT_EQ(narrow->ContentAnchorPoint(), P::TopRight);
}

TEST_F(ScrollPositioningTest, ReorganizeStacksTheChildrenWithTheSpacingAndTheContentOffset) {
    auto model = AreaModel(300, 200, QRWScrollMovement::Vertical,
                           {Leaf("a", 0, 0, 100, 100), Leaf("b", 30, 70, 100, 50), Leaf("c", -20, 0, 100, 80)});
    model->ContentOffsetY = 5;
    auto area = Build(model);
    area->Reorganize({0, 10});
    const float bottom = -area->Content()->Height * 0.5f;
    // The stack needs 100 + 50 + 80, two gaps of 10 and the content offset of 5 at both ends: 260.
    EXPECT_FLOAT_EQ(area->Content()->Height, 260);
    struct Span {
        float from, to;
    };
    // Spans are measured from the content's bottom, so the first child lies lowest. Leaf b starts
    // 10 above a's end at 105 and takes 50, which gives 115 to 165; its old y of 70 plays no part.
    const std::vector<Span> expected{{5, 105}, {115, 165}, {175, 255}};
    for (int i = 0; i < 3; ++i) {
        const auto bb = area->FindChild(i)->GetLocalBounding(1, 1, false);
        EXPECT_NEAR(bb.yMin() - bottom, expected[static_cast<std::size_t>(i)].from, 1e-3) << i;
        EXPECT_NEAR(bb.yMax() - bottom, expected[static_cast<std::size_t>(i)].to, 1e-3) << i;
        EXPECT_EQ(area->FindChild(i)->Anchor, AnchorBitfield::None);
    }
}

TEST_F(ScrollPositioningTest, ReorganizeOldPinsTheChildrenWithMargins) {
    auto model = AreaModel(300, 200, QRWScrollMovement::Vertical, {Leaf("a", 0, 0, 60, 40), Leaf("b", 0, 0, 60, 40), Leaf("c", 0, 0, 60, 40)});
    model->UseOptimisation = true;  // no re-measuring of the children afterwards
    auto area = Build(model);
    area->ReorganizeOld(QRWAnchorPoint::TopLeft, {0, 10}, false, true);
    for (int i = 0; i < 3; ++i) {
        // A child takes 40 and the gap 10, so the margins are 0, 50 and 100. The children stay
        // pinned by anchors here, whereas Reorganize clears them.
        EXPECT_FLOAT_EQ(area->FindChild(i)->TopMargin, 50.0f * i);
        EXPECT_EQ(area->FindChild(i)->Anchor, AnchorBitfield::Top | AnchorBitfield::Left);
    }
    EXPECT_FLOAT_EQ(area->Content()->Height, 120);
    EXPECT_FLOAT_EQ(area->Content()->Width, 60);
}

TEST_F(ScrollPositioningTest, ATurnAtOnceUsesTheDragAmountAndEndsTheDrag) {
    auto area = Tall();
    int stops = 0;
    area->StopDragging.Add([&stops](QRWScrollArea*) { ++stops; });
    bool called = false;
    // This overload takes a drag amount, not an index. With duration 0 the move, the stop and the
    // callback have happened by the time the call returns.
    area->ScrollTo(1.0f, 0, [&called] { called = true; }, Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(ClipY(*area), -400);  // the bottom end
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(called);

    // Without a single axis the turn is refused: neither the clip offset nor the stop count
    // changes, and the callback does not run.
    area->ScrollMovement = QRWScrollMovement::Unrestricted;
    called = false;
    area->ScrollTo(0.0f, 0, [&called] { called = true; }, Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(ClipY(*area), -400);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(called);

    // Animated: the position and clip offset move over the duration, then the callback runs.
    area->ScrollMovement = QRWScrollMovement::Vertical;
    area->ScrollTo(0.5f, 0.2f, [&called] { called = true; }, Tween::Ease::Linear);
    // Half of the 0.2 seconds have passed, too early for the callback, which waits for the end.
    Step(0.1);
    EXPECT_FALSE(called);
    Step(0.1);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(ClipY(*area), -500);
    EXPECT_FLOAT_EQ(PositionY(*area), 500);
}

TEST_F(ScrollPositioningTest, CentringAnElementMovesTheClipOffsetWithinTheContentsRange) {
    auto area = Tall();
    int stops = 0;
    area->StopDragging.Add([&stops](QRWScrollArea*) { ++stops; });
    area->CenterOnElement(nullptr, 50);
    EXPECT_EQ(stops, 0);
    // Without a camera the element and the content share a screen point: only the extra
    // distance counts, kept within half of (content - view) = 400.
    QRWElement* child = area->FindChild(0).get();
    const float sum = PositionY(*area) + ClipY(*area);
    area->CenterOnElement(child, 50);
    EXPECT_FLOAT_EQ(ClipY(*area), 50);
    EXPECT_FLOAT_EQ(PositionY(*area) + ClipY(*area), sum);
    EXPECT_EQ(stops, 1);
    // The request for 900 is cut to the limit of 400, yet it still raises a stop.
    area->CenterOnElement(child, 900);
    EXPECT_FLOAT_EQ(ClipY(*area), 400);
    area->CenterOnElement(child, -100, 0.2f);
    EXPECT_EQ(stops, 3);  // at once, with the animation just started
    Step(0.2);
    EXPECT_FLOAT_EQ(ClipY(*area), -100);
    EXPECT_FLOAT_EQ(PositionY(*area) + ClipY(*area), sum);
}

TEST_F(ScrollPositioningTest, TheCentredElementIsTheChildAtTheMiddleOfTheView) {
    auto area = Build(AreaModel(100, 100, QRWScrollMovement::Horizontal,
                                {Leaf("a", -100, 0, 100, 50), Leaf("b", 0, 0, 100, 50), Leaf("c", 100, 0, 100, 50)}));
    struct Case {
        float clipX;
        const char* centred;  // nullptr: none
    };
    // Not re-anchored yet, the view shows the content's middle; the clip offset is the
    // content point at the middle of the view.
    EXPECT_EQ(area->RetrieveCenteredElement()->Id(), "b");
    // The children cover -150 to -50, -50 to 50 and 50 to 150, so 30 falls in b and -60 in a. The
    // value 400 lies outside them and is not cut to the range, which leaves no child.
    for (const Case c : {Case{100, "c"}, Case{30, "b"}, Case{-60, "a"}, Case{400, nullptr}}) {
        area->ScrollToOffsetH(-c.clipX);
        std::shared_ptr<QRWElement> centred = area->RetrieveCenteredElement();
        if (c.centred) {
            ASSERT_NE(centred, nullptr) << c.clipX;
            EXPECT_EQ(centred->Id(), c.centred) << c.clipX;
        } else {
            EXPECT_EQ(centred, nullptr) << c.clipX;
        }
    }
}

TEST_F(ScrollPositioningTest, AnItemWindowScrollsToTheItemItShowsNotToItsPlaceAmongTheWindows) {
    auto area = BoundList(10);
    QRWScrollContent& content = *area->Content();
    area->ScrollView()->MoveRelative({0, 300, 0});  // items 3 to 5 take the parked windows
    content.UpdateContent();
    ASSERT_EQ(VisibleIndexes(content), (std::vector<int>{3, 4, 5}));
    const QRWElement* window0 = content.Children()[0].get();
    int shown = -1;
    for (const QRWScrollItem* item : content.VisibleItems())
        if (item->Element.get() == window0) shown = item->Index;
    // Windows are reused, so the first child shows one of items 3 to 5. Had its place 0 been taken
    // for the item index, the view would go to the top of the list.
    ASSERT_NE(shown, 0);
    area->ScrollTo(window0, 0);
    // If the window shows item 4, this is -(400 - 50 - 500) = 150, the same place as scrolling to
    // index 4.
    EXPECT_FLOAT_EQ(ClipY(*area), -(100.0f * shown - 50 - 500));
    // An element outside the area is refused.
    auto stranger = ElementTesting::Plain(Leaf("stranger"));
    EXPECT_EQ(area->ScrollTo(stranger.get(), 0), nullptr);
}

}  // namespace
}  // namespace ScrollTesting
