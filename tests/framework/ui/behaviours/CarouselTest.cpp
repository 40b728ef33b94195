// Carousels over a horizontal scroll area of five items: the scroll view's settings, the item
// chosen when a drag ends, selections by index and by element with their glides and script
// calls, a drag that kills a glide, and a carousel on an element that is no scroll area. The
// area's script reports both carousel functions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/internal/LogState.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/behaviours/Carousel.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/behaviours/BehaviourTrace.h"
#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using BehaviourTesting::BehaviourTrace;
using Framework::UI::Carousel;
using ElementTesting::Leaf;

namespace {

const char* const CarouselScript =
    "void OnCarouselSelectionStart(QRWScrollArea sender, Carousel c, int now, int before) {"
    " BehaviourTrace.Note(c, \"start \" + now + \" \" + before); }\n"
    "void OnCarouselSelectionEnd(QRWScrollArea sender, Carousel c, int now, int before) {"
    " BehaviourTrace.Note(c, \"end \" + now + \" \" + before); }";

using Notes = std::vector<std::string>;

class CarouselTest : public ScrollTesting::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        QuorScript::RegisterProgramModule();
        UI::RegisterUIModule();
        BehaviourTrace::Clear();
        logger = LogTests::RecordLog();
    }
    void TearDown() override {
        ScrollFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    // A 300 x 100 horizontal carousel whose items "i0" to "i4" sit at x -200, -100, 0, 100
    // and 200 with widths 100, 60, 100, 60, 100 (the gaps' middles at -140, -60, 60 and 140),
    // listed as children in the order i2, i0, i4, i1, i3; initialised, one frame run.
    Carousel& Build(bool withItems = true) {
        std::vector<std::shared_ptr<QRWElementModel>> items;
        if (withItems) {
            items = {Leaf("i2", 0, 0, 100, 100), Leaf("i0", -200, 0, 100, 100), Leaf("i4", 200, 0, 100, 100),
                     Leaf("i1", -100, 0, 60, 100), Leaf("i3", 100, 0, 60, 100)};
        }
        auto model = ScrollTesting::AreaModel(300, 100, QRWScrollMovement::Horizontal, items);
        model->Script = CarouselScript;
        model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("Carousel"));
        area = ScrollFixture::Build(model);
        window->OnInit(true);
        auto* carousel = dynamic_cast<Carousel*>(area->QRWBehaviors().at(0));
        Step();
        return *carousel;
    }
    // The index among the area's children of the item with that id.
    int Index(const char* id) const { return area->IndexOf(area->FindChild(id, false).get()); }
    // A drag of the finger, held for a frame.
    void BeginDrag() {
        area->ScrollView()->Press(true);
        area->ScrollView()->Drag({-1, 0, 0});
        Step();
    }
    // The finger lets go with the panel's clip offset at x.
    void ReleaseAt(float x) {
        area->Panel()->SetClipOffset({x, 0});
        area->ScrollView()->Press(false);
        Step();
    }

    std::shared_ptr<QRWScrollArea> area;
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

TEST_F(CarouselTest, TheScrollViewNeitherBouncesNorDrifts) {
    Build();
    const Widgets::ScrollView& view = *area->ScrollView();
    EXPECT_EQ(view.dragEffect(), Widgets::DragEffect::None);
    EXPECT_FALSE(view.restrictWithinPanel());
    EXPECT_EQ(view.momentumAmount(), 0);
}

TEST_F(CarouselTest, AReleaseSelectsTheItemWhoseCellHoldsTheClipOffset) {
    struct Case {
        float clip;
        const char* item;
    };
    // On a shared boundary the lower item wins, on the last boundary the last item.
    const Case cases[] = {{-400, "i0"}, {-140, "i0"}, {-139, "i1"}, {-60, "i1"}, {-59, "i2"}, {0, "i2"},
                          {60, "i2"},   {61, "i3"},   {139, "i3"},  {140, "i4"}, {400, "i4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        BehaviourTrace::Clear();
        Carousel& carousel = Build();
        BeginDrag();
        ReleaseAt(c.clip);
        EXPECT_EQ(carousel.SelectedIndex, Index(c.item));
        EXPECT_EQ(BehaviourTrace::notes, (Notes{"start " + std::to_string(Index(c.item)) + " 0"}));
        EXPECT_EQ(BehaviourTrace::behaviours.back(), &carousel);
    }
}

TEST_F(CarouselTest, AGlideOvershootsEndsOnItsItemAndReportsItsEnd) {
    Carousel& carousel = Build();
    BeginDrag();
    ReleaseAt(80);
    const int i3 = Index("i3");
    const Tween::TweenerPtr glide = area->ScrollingTween();
    ASSERT_NE(glide, nullptr);
    EXPECT_EQ(glide->GetEase(), Tween::Ease::OutBack);
    EXPECT_FLOAT_EQ(glide->Duration(), carousel.AnimDuration);
    Steps(30);
    EXPECT_FLOAT_EQ(area->Panel()->clipOffset().x, 100);  // centred on i3, inside the range
    const std::string args = std::to_string(i3) + " 0";
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start " + args, "end " + args}));
}

TEST_F(CarouselTest, SelectingTheGlidingItemAgainDoesNothing) {
    Carousel& carousel = Build();
    carousel.SelectItem(3);
    Step();
    carousel.SelectItem(3);
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 3 0"}));
    Steps(30);
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 3 0", "end 3 0"}));
    // Without a glide running, the same index is selected again.
    carousel.SelectItem(3, 0);
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 3 0", "end 3 0", "start 3 3", "end 3 3"}));
}

TEST_F(CarouselTest, WithoutATweenBothFunctionsRunInTheCall) {
    Carousel& carousel = Build();
    carousel.SelectItem(area->FindChild("i4", false).get(), 0);
    EXPECT_EQ(carousel.SelectedIndex, Index("i4"));
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 2 0", "end 2 0"}));
    EXPECT_EQ(area->ScrollingTween(), nullptr);
    EXPECT_FLOAT_EQ(area->Panel()->clipOffset().x, 100);  // clamped to the range
    // A null element or one of another container selects nothing; the second is logged.
    auto stranger = ElementTesting::Plain(Leaf("stranger"));
    carousel.SelectItem(nullptr);
    carousel.SelectItem(stranger.get());
    EXPECT_EQ(BehaviourTrace::notes.size(), 2u);
    EXPECT_EQ(logger->Count("Element stranger is not a child of w.list"), 1);
}

TEST_F(CarouselTest, ADragDuringAGlideKillsItWithoutItsEnd) {
    Carousel& carousel = Build();
    carousel.SelectItem(Index("i4"));
    const Tween::TweenerPtr glide = area->ScrollingTween();
    Steps(2);
    BeginDrag();
    EXPECT_FALSE(glide->IsActive());
    EXPECT_FALSE(glide->IsComplete());
    Steps(30);
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 2 0"}));
    // The release selects anew and that glide ends.
    ReleaseAt(-100);
    Steps(30);
    const std::string args = std::to_string(Index("i1")) + " 2";
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 2 0", "start " + args, "end " + args}));
}

TEST_F(CarouselTest, AReleaseOverNoItemsWaitsForOne) {
    Carousel& carousel = Build(false);
    BeginDrag();
    ReleaseAt(0);
    Steps(3);
    EXPECT_TRUE(BehaviourTrace::notes.empty());
    // The ended drag is still pending: the first frame with an item selects it.
    area->AddChild(Leaf("only", 0, 0, 100, 100));
    Step();
    EXPECT_EQ(carousel.SelectedIndex, 0);
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 0 0"}));
}

TEST_F(CarouselTest, OnAnotherElementItLogsAndStaysInert) {
    auto model = Leaf("plain");
    model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("Carousel"));
    window = ElementTesting::Window(ElementTesting::Box("w", {model}));
    window->OnInit(true);
    auto* carousel = dynamic_cast<Carousel*>(window->FindChild("plain", false)->QRWBehaviors().at(0));
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(logger->Count("Carousel is currently only allowed on an QRWScrollArea"), 1);
    carousel->SelectItem(1);
    Steps(3);
    EXPECT_EQ(carousel->SelectedIndex, 0);
}

TEST_F(CarouselTest, DestroyingTheCarouselKillsItsGlide) {
    Carousel& carousel = Build();
    carousel.SelectItem(Index("i0"));
    const Tween::TweenerPtr glide = area->ScrollingTween();
    area->RemoveBehaviours("Carousel");
    Step();
    EXPECT_FALSE(glide->IsActive());
    Steps(30);
    EXPECT_EQ(BehaviourTrace::notes, (Notes{"start 1 0"}));
}

}  // namespace
