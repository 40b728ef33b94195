// Click scaling presses: grow on the press, shrink on the release, then the sound, the
// unlock and the click; cancelled presses; release mode; teardown in the middle of a press.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/behaviours/ClickScaleFast.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "tests/framework/ui/behaviours/ClickScaleFixture.h"

namespace ClickScaleTesting {
namespace {

using Strings = std::vector<std::string>;

class ClickScaleFastTest : public ClickScaleFixture {};

TEST_F(ClickScaleFastTest, AClickGrowsShrinksThenSoundsUnlocksAndClicksAndAMirroredElementStaysMirrored) {
    std::shared_ptr<QRWElement> e = Button({"ClickScale"}, -2, 2);
    ClickScaleFast& fast = Fast(*e);
    const Engine::Vector3 at = Centre(*e);
    Began(*e, at);
    EXPECT_EQ(Played(), Strings{"UI_GenStartHover"});
    EXPECT_EQ(fast.State(), State::OnPress);
    EXPECT_TRUE(ClickScaleFast::FingerIsDownOnAControl());
    Frames(11);  // the hover lasts 0.5 s
    EXPECT_EQ(fast.State(), State::OnPressAnimOver);
    // The hover grows the element by 4 percent of its own scale: 2 becomes 2.08 and -2 becomes
    // -2.08. Growing to a fixed positive scale would flip the mirrored element.
    ExpectScale(Scale(*e), {-2.08f, 2.08f, 2.08f});

    Ended(*e, at);
    EXPECT_FALSE(ClickScaleFast::FingerIsDownOnAControl());
    EXPECT_EQ(fast.State(), State::OnRelease);
    EXPECT_TRUE(Locked());
    Frames(1);  // shrinking (0.075 s): no click yet, input still locked
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Locked());
    // By now the shrink and the steps after it have run. The lock count is checked as well as the
    // lock state, so each lock taken must have been given back.
    Frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(), (Strings{"UI_GenStartHover", "UI_GenSelect"}));
    EXPECT_FALSE(Locked());
    EXPECT_EQ(hub->LockCount(), 0);
    EXPECT_EQ(fast.State(), State::None);
    EXPECT_FALSE(fast.ClickScaleIsAnimating());
    ExpectScale(Scale(*e), {-2, 2, 2});
    // The rectangle kept for the press is cleared once the press is over, so a later touch can't
    // be measured against an old one.
    EXPECT_EQ(fast.ElementRect(), Framework::Geometry::Rect::zero());
    Frames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickScaleFastTest, ATapThroughTheHubClicksOnceAndNoTouchGetsThroughWhileTheClickIsFired) {
    std::shared_ptr<QRWElement> e = Button();
    window->Update();
    const Engine::Vector3 at = Centre(*e);
    Touch(Engine::TouchPhase::Began, at);
    EXPECT_EQ(Fast(*e).State(), State::OnPress);
    Touch(Engine::TouchPhase::Ended, at);
    EXPECT_TRUE(Locked());
    // Locked: this press is never seen.
    Touch(Engine::TouchPhase::Began, at);
    // Had this second tap got through, there would be two clicks and four sounds below instead of
    // one and two.
    Touch(Engine::TouchPhase::Ended, at);
    Frames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(), (Strings{"UI_GenStartHover", "UI_GenSelect"}));
    EXPECT_FALSE(Locked());
    // Touches began and ended elsewhere do not click.
    Touch(Engine::TouchPhase::Began, {10, 10, 0});
    // The release lies on the element but its press did not, so a release alone is not enough for
    // a click.
    Touch(Engine::TouchPhase::Ended, at);
    Frames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickScaleFastTest, OnlyATouchOnTheElementsOwnObjectAtRestPresses) {
    std::shared_ptr<QRWElement> e = Button();
    Engine::GameObject* child = Engine::GameObject::Create("icon");
    // The icon hangs below the element's own object. A touch that hits it must not count as a hit
    // on the parent, so the touched object itself is compared and not its ancestors.
    child->transform()->SetParent(e->SceneObject()->transform());
    ClickScaleFast& fast = Fast(*e);
    const Engine::Vector3 at = Centre(*e);

    Began(child, at);
    Began(nullptr, at);
    EXPECT_EQ(fast.State(), State::None);
    EXPECT_TRUE(Played().empty());

    Began(*e, at);
    // The first press has already left the rest state, so this one is ignored: no second sound,
    // and the start position stays at the first finger.
    Began(*e, at + Engine::Vector3{10, 0, 0});  // a second finger
    EXPECT_EQ(Played(), Strings{"UI_GenStartHover"});
    EXPECT_EQ(fast.TouchStartPos(), at);
}

TEST_F(ClickScaleFastTest, AReleaseIsAClickOnlyInsideTheRectangleAndWithinOnePointTwoWidths) {
    struct Case {
        const char* name;
        float touchTolerance;
        Engine::Vector3 offset;
        int clicks;
    };
    // The element is 100 wide; a tolerance of 3 makes its touch rectangle 300 wide.
    const Case cases[] = {
        {"on the spot", 1, {0, 0, 0}, 1},
        {"inside, 119 away", 3, {119, 0, 0}, 1},
        {"inside, 121 away", 3, {121, 0, 0}, 0},
        {"outside", 1, {60, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        std::shared_ptr<QRWElement> e = Button();
        e->TouchTolerance = c.touchTolerance;
        const Engine::Vector3 at = Centre(*e);
        Began(*e, at);
        Ended(*e, at + c.offset);
        // Enough frames for either outcome to finish, so that the state, lock and scale checks
        // hold for a click and for a cancelled press alike.
        Frames(15);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(Fast(*e).State(), State::None);
        EXPECT_EQ(hub->LockCount(), 0);
        ExpectScale(Scale(*e), {1, 1, 1});
        e->Destroy();
    }
}

TEST_F(ClickScaleFastTest, AMoveBeyondAFifthOfAnInchCancelsEvenWhenItComesBack) {
    // At 100 dpi a fifth of an inch is 20 pixels, so the 15 pixel move below stays under the limit
    // and the 25 pixel move exceeds it.
    Engine::Screen::SetDpi(100);
    std::shared_ptr<QRWElement> e = Button();
    ClickScaleFast& fast = Fast(*e);
    const Engine::Vector3 at = Centre(*e);
    Began(*e, at);
    Moved(at, at + Engine::Vector3{15, 0, 0});  // 0.15 inch: still pressed
    EXPECT_TRUE(fast.IsTouched());
    Moved(at, at + Engine::Vector3{25, 0, 0});  // a quarter inch
    EXPECT_FALSE(fast.IsTouched());
    // The finger is back at its start, where a release would normally click. The press stays
    // cancelled, because a cancel holds for the rest of the touch.
    Moved(at, at);
    Ended(*e, at);
    Frames(15);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Played(), Strings{"UI_GenStartHover"});
    EXPECT_EQ(fast.State(), State::None);
    ExpectScale(Scale(*e), {1, 1, 1});
}

TEST_F(ClickScaleFastTest, InAHorizontalScrollAreaAnyMoveAlongTheScrollCancels) {
    // Without a dpi distances stay in pixels: 0.2 px in all, any amount along the scroll.
    auto area = std::make_shared<QRWScrollAreaModel>();
    area->Id = "list", area->Width = 400, area->Height = 200;
    area->ScrollMovement = QRWScrollMovement::Horizontal;
    auto button = ElementTesting::Leaf("button", 0, 0, 100, 40);
    button->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("ClickScale"));
    area->Children = {button};
    std::shared_ptr<QRWElement> list = Child(area);
    std::shared_ptr<QRWElement> e = list->FindChild("button", true);
    ASSERT_NE(e, nullptr);
    // Items hang under the area's content.
    ASSERT_EQ(dynamic_cast<QRWScrollArea*>(e->Parent()->Parent()), list.get());
    e->BindClickEvent([this](QRWElement*) { ++clicks; });
    e->OnInit(true);
    ClickScaleFast& fast = Fast(*e);

    const Engine::Vector3 at = Centre(*e);
    Began(*e, at);
    // The handler is called directly so that its result can be checked: false while the press goes
    // on, true when the move cancels it.
    EXPECT_FALSE(fast.HandleOnTouchMoved({}, at + Engine::Vector3{0, 0.1f, 0}, at, {}));  // across the scroll
    EXPECT_TRUE(fast.IsTouched());
    // The same 0.1 pixels as before, still below the general limit of 0.2, but now along the
    // scroll axis, where the limit does not apply.
    EXPECT_TRUE(fast.HandleOnTouchMoved({}, at + Engine::Vector3{0.1f, 0, 0}, at, {}));
    EXPECT_FALSE(fast.IsTouched());
    Ended(*e, at);
    Frames(15);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickScaleFastTest, InReleaseModeTheHoverStartsAtTheReleaseAndTheClickWaitsATenthOfASecond) {
    std::shared_ptr<QRWElement> e = Button();
    ClickScaleFast& fast = Fast(*e);
    // The mode has to be set before the press, since it decides whether the press starts the hover
    // or is merely remembered as touched.
    fast.playAnimOnRelease = true;
    const Engine::Vector3 at = Centre(*e);
    Began(*e, at);
    EXPECT_TRUE(fast.IsTouched());
    EXPECT_EQ(fast.State(), State::None);
    EXPECT_TRUE(Played().empty());
    Moved(at, at);  // no hover on a move in release mode
    EXPECT_TRUE(Played().empty());

    Ended(*e, at);
    EXPECT_EQ(Played(), Strings{"UI_GenStartHover"});
    EXPECT_EQ(fast.State(), State::OnPress);
    // Polled frame by frame: 0.03 s frames reach 0.1 s in the fourth.
    for (int frame = 1; frame <= 3; ++frame) {
        // Three frames add up to 0.09 s and the fourth to 0.12 s, so the wait ends there. Input
        // stays unlocked during the wait and is locked only when the shrinking starts.
        Frames(1, 0.03);
        EXPECT_FALSE(Locked()) << frame;
        EXPECT_EQ(fast.State(), State::OnPress) << frame;
    }
    Frames(1, 0.03);
    EXPECT_EQ(fast.State(), State::OnRelease);
    EXPECT_TRUE(Locked());
    Frames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Locked());
}

TEST_F(ClickScaleFastTest, DestroyingTheElementMidPressFreesTheLockAndFiresNoClick) {
    struct Case {
        const char* name;
        bool releaseMode;
        int framesAfterRelease;
        bool behaviourOnly;  // the behaviour removed from a live element, held elsewhere
    };
    // Each case stops at a different point between the release and the click, with either the
    // whole element or just its behaviour taken away.
    const Case cases[] = {
        {"while shrinking", false, 0, false},
        {"at the zero-length click step", false, 2, false},
        {"while release mode waits", true, 1, false},
        {"behaviour removed while shrinking", false, 0, true},
        {"behaviour removed while release mode waits", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // Plays and clicks pile up in the fixture, so both are emptied for each case.
        Sounds()->plays.clear();
        std::shared_ptr<QRWElement> e = Button();
        std::shared_ptr<ClickScaleFast> held = std::dynamic_pointer_cast<ClickScaleFast>(e->GetClickScaleFast());
        std::weak_ptr<ClickScaleFast> fast = held;
        held->playAnimOnRelease = c.releaseMode;
        // Unless the case needs an outside owner, the reference is given up, so that the element
        // alone keeps the behaviour alive.
        if (!c.behaviourOnly) held.reset();
        const Engine::Vector3 at = Centre(*e);
        Began(*e, at);
        Ended(*e, at);
        Frames(c.framesAfterRelease);
        // Guards the setup: if the click had already fired, the teardown would no longer fall in
        // the middle of a press.
        EXPECT_EQ(clicks, 0);
        if (c.behaviourOnly)
            e->RemoveBehaviours("ClickScaleFast");
        else
            e->Destroy();
        // No frame has run since the teardown, so the lock must be released by the teardown itself
        // and not by a later step of the sequence.
        EXPECT_EQ(hub->LockCount(), 0);
        EXPECT_EQ(fast.lock()->OriginalSequence(), nullptr);
        EXPECT_FALSE(fast.lock()->IsHooked());
        // Long enough for the rest of the sequence to have played, had it survived.
        Frames(15);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(hub->LockCount(), 0);
        EXPECT_EQ(Played(), Strings{"UI_GenStartHover"});
        EXPECT_FALSE(ClickScaleFast::FingerIsDownOnAControl());
        held.reset();
        e.reset();
        window.reset();
        // With the known owners gone, nothing else may keep the behaviour alive, neither an event
        // hook nor a queued step.
        EXPECT_TRUE(fast.expired());
        Frames(2);  // steps queued for a behaviour that is gone do nothing
    }
}

TEST_F(ClickScaleFastTest, AnElementDroppedByAnEarlierListenerOfTheSameTouchIsNotReached) {
    std::shared_ptr<QRWElement> e;
    // Runs before the behaviour's handler, in the same raise.
    Framework::Handler<Engine::GameObject*, Engine::Vector3, Engine::Vector3> dropAll =
        [&](Engine::GameObject*, Engine::Vector3, Engine::Vector3) {
            e->Destroy();
            e.reset();
            window.reset();
        };
    // Added before the button exists, so this handler stands ahead of the behaviour's own in the
    // list and destroys the behaviour while its turn in the same raise is still to come.
    hub->OnTouchEnded.Add(dropAll);
    e = Button();
    std::weak_ptr<QRWAbstractBehaviourFast> fast = e->GetClickScaleFast();
    const Engine::Vector3 at = Centre(*e);
    Began(*e, at);
    hub->OnTouchEnded.Raise(e->SceneObject(), at, {});
    EXPECT_TRUE(fast.expired());
    Frames(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(hub->LockCount(), 0);
    // The handler captures local variables by reference, so it must leave the hub before they go
    // out of scope.
    hub->OnTouchEnded.Remove(dropAll);
}

TEST_F(ClickScaleFastTest, TheFirstClickHidesTheNewItemMarker) {
    auto model = ElementTesting::Box("card", {ElementTesting::Leaf("NewElementPink")}, 100, 40);
    model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("ClickScale"));
    std::shared_ptr<QRWElement> e = Child(model);
    e->BindClickEvent([this](QRWElement*) { ++clicks; });
    e->OnInit(true);
    std::shared_ptr<QRWElement> marker = e->FindChild("NewElementPink", true);
    ASSERT_TRUE(marker && marker->Visible());
    const Engine::Vector3 at = Centre(*e);
    Began(*e, at);
    Ended(*e, at);
    // The marker is hidden by the release itself, before any frame runs, while the click is
    // counted only after the frames below.
    EXPECT_FALSE(marker->Visible());
    Frames(5);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ClickScaleTesting
