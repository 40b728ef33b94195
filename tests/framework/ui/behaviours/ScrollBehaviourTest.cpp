// Scrolling by drag: the scroll vector scaled by the screen and its density, the direction
// filter, where a touch counts, the momentum fade, two fingers, and a drag begun on another
// element through the drag updater.

#include "framework/ui/behaviours/ScrollBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/behaviours/DragAndDrop.h"
#include "framework/ui/behaviours/DraggableArrow.h"
#include "framework/ui/behaviours/ScrollBehaviourDragUpdater.h"
#include "platform/engine/Application.h"
#include "tests/framework/ui/behaviours/ScrollDragFixture.h"

using namespace ScrollDragTests;
using BehaviourTesting::BehaviourTrace;
using Engine::Vector2;
using Framework::QuorWin::QRWScrollMovement;
using Framework::UI::ScrollBehaviour;
using Framework::UI::ScrollBehaviourDragUpdater;

namespace {

using Strings = std::vector<std::string>;

// Each handler leaves one word in the trace, and only the scroll handler adds a value, the vector
// that Scrolls() reads back. Tests compare the words to check which calls came and in what order,
// and the vectors to check the amounts.
const std::string kScript =
    "void OnTouchStarted(QRWElement e, object none) { BehaviourTrace.Note(e, \"start\"); }\n"
    "void OnScroll(QRWElement e, object v) { BehaviourTrace.Note(e, \"scroll\", v); }\n"
    "void OnTouchEnded(QRWElement e, object none) { BehaviourTrace.Note(e, \"end\"); }\n";

// Tests call List() first, since it fills in the scroll pointer, and then play touches frame by
// frame. A new List() makes the pointer refer to the new element's behaviour.
class ScrollBehaviourTest : public ScrollDragTest {
protected:
    // A 400 × 300 list centred on the screen: pixels 300 to 700 by 150 to 450.
    std::shared_ptr<QRWElement> List(float touchTolerance = 1) {
        // The tolerance changes only the collider, not the 400 by 300 rectangle, so a test can
        // make a touch hit one and miss the other.
        auto list = Add("list", 0, 0, 400, 300, {"ScrollBehaviour"}, kScript, touchTolerance);
        scroll = Behaviour<ScrollBehaviour>(list);
        return list;
    }
    static std::vector<Vector2> Scrolls() {
        std::vector<Vector2> v;
        for (const Call& c : Calls())
            if (c.what == "scroll") v.push_back(c.a.As<Vector2>());
        return v;
    }
    // Presses at (x, y), moves by (dx, dy) and lifts the finger.
    void Drag(float x, float y, float dx, float dy) {
        // Each step is a frame of its own. The empty frame is the lift, since a finger absent from
        // the touch list has ended. On the list this leaves "start", "scroll" with zero, "scroll"
        // with the move, then "end"; fade steps come only in later frames.
        Frame({Down(0, x, y)});
        Frame({Move(0, x + dx, y + dy, dx, dy)});
        Frame({});
    }
    ScrollBehaviour* scroll = nullptr;
};

// The expected numbers are written with six decimals, so the tolerance has to cover their
// rounding.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(ScrollBehaviourTest, EachBehaviourIsKnownByItsFullAndShortName) {
    using Framework::TypeOf;
    const struct {
        const char* name;
        const Framework::TypeInfo* type;
    } cases[] = {
        {"ScrollBehaviour", TypeOf<ScrollBehaviour>()},
        {"ScrollBehaviourDragUpdater", TypeOf<ScrollBehaviourDragUpdater>()},
        {"DragAndDrop", TypeOf<Framework::UI::DragAndDrop>()},
        {"DraggableArrow", TypeOf<Framework::UI::DraggableArrow>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType(c.name), c.type);
        // The short name and the name prefixed with "Behaviors." must resolve to the very same
        // type.
        EXPECT_EQ(QRWElement::GetOrRegisterBehaviorType(std::string("Behaviors.") + c.name), c.type);
    }
}

TEST_F(ScrollBehaviourTest, ACopyOfAnObjectKeepsTheScrollSettings) {
    Engine::GameObject* original = Engine::GameObject::Create("template");
    auto* settings = original->AddComponent<ScrollBehaviour>();
    settings->Direction = QRWScrollMovement::Vertical;
    // Zero differs from the value a new behaviour has, as other tests see a fade without setting
    // DragTime. A copy that fell back to the default would therefore be noticed.
    settings->DragTime = 0;
    settings->DragEase = Tween::Ease::Linear;
    const ScrollBehaviour* copy = Engine::Object::Instantiate(original)->GetComponent<ScrollBehaviour>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Direction, QRWScrollMovement::Vertical);
    EXPECT_EQ(copy->DragTime, 0);
    EXPECT_EQ(copy->DragEase, Tween::Ease::Linear);
}

TEST_F(ScrollBehaviourTest, AMoveIsScaledByTheScreenSizeAndDensityAndFilteredByDirection) {
    // Each part is move / screen size / density × 1000, with width for x and height for y. In the
    // 1000 by 600 cases 50 / 1000 and 30 / 600 are both 0.05, so at density 500 both parts give
    // 0.1. With density 0 the fallback divides instead: 0.05 / 160 × 1000 = 0.3125 and 0.05 / 96 ×
    // 1000 = 0.520833.
    const struct Case {
        const char* name;
        int width, height;
        float dpi;
        Engine::RuntimePlatform platform;
        QRWScrollMovement direction;
        Vector2 move, expected;
    } cases[] = {
        // 54 / 1080 / 480 × 1000
        {"phone screen", 1080, 1920, 480, Engine::RuntimePlatform::Android, QRWScrollMovement::Unrestricted, {54, 0},
         {0.104167f, 0}},
        {"both parts", 1000, 600, 500, Engine::RuntimePlatform::LinuxPlayer, QRWScrollMovement::Unrestricted, {50, 30},
         {0.1f, 0.1f}},
        {"custom keeps both", 1000, 600, 500, Engine::RuntimePlatform::LinuxPlayer, QRWScrollMovement::Custom,
         {50, 30}, {0.1f, 0.1f}},
        {"vertical", 1000, 600, 500, Engine::RuntimePlatform::LinuxPlayer, QRWScrollMovement::Vertical, {50, 30},
         {0, 0.1f}},
        {"horizontal", 1000, 600, 500, Engine::RuntimePlatform::LinuxPlayer, QRWScrollMovement::Horizontal, {50, 30},
         {0.1f, 0}},
        {"no density on a touch device: 160", 1000, 600, 0, Engine::RuntimePlatform::Android,
         QRWScrollMovement::Unrestricted, {50, 30}, {0.3125f, 0.3125f}},
        {"no density elsewhere: 96", 1000, 600, 0, Engine::RuntimePlatform::LinuxPlayer,
         QRWScrollMovement::Unrestricted, {50, 30}, {0.520833f, 0.520833f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Screen::SetDpi(c.dpi);
        Engine::Application::SetPlatform(c.platform);
        auto list = List();
        scroll->Direction = c.direction;
        BehaviourTrace::Clear();
        // The press is at the centre of whatever screen the case sets, where the list lies for
        // every size.
        Drag(c.width / 2.0f, c.height / 2.0f, c.move.x, c.move.y);
        const std::vector<Vector2> seen = Scrolls();
        // The drag gives at least the zero vector of the start and the vector of the move; the
        // check protects the two indexed reads below.
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[0], Vector2::zero());  // the start
        ExpectNear(seen[1], c.expected);
        list->Destroy();  // its fade has not begun: it reports nothing more
        Idle(0.5);
        EXPECT_EQ(Scrolls().size(), seen.size());
    }
}

TEST_F(ScrollBehaviourTest, ATouchCountsOnlyInsideTheElementsScreenRectangle) {
    // The collider reaches 150 pixels beyond each side of the rectangle.
    List(1.75f);
    // The rectangle includes its lower edges and excludes its upper ones: x from 300 up to but not
    // including 700, y from 150 up to but not including 450. The last case, x = 250, lies on the
    // collider, which starts at 500 - 350 = 150, but outside the rectangle.
    const struct {
        const char* name;
        float x, y;
        bool counts;
    } cases[] = {
        {"inside", 500, 300, true},
        {"lower edges", 300, 150, true},
        {"right edge", 700, 300, false},
        {"top edge", 500, 450, false},
        {"collider margin", 250, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviourTrace::Clear();
        Frame({Down(0, c.x, c.y)});
        EXPECT_EQ(scroll->CurrentlyTouched(), c.counts ? 1 : 0);
        Frame({Move(0, c.x + 10, c.y, 10, 0)});
        Frame({});
        Idle(0.5);
        const Strings names = BehaviourTrace::notes;
        EXPECT_EQ(std::count(names.begin(), names.end(), "start"), c.counts ? 1 : 0);
        EXPECT_EQ(std::count(names.begin(), names.end(), "end"), c.counts ? 1 : 0);
        // The move is reported only for a touch that counts; the fade steps come either way.
        const std::vector<Vector2> seen = Scrolls();
        // The finger moves right, so a positive x can come only from a counted move or its fade. A
        // touch that does not count fades a zero vector.
        const bool moved = std::any_of(seen.begin(), seen.end(), [](Vector2 v) { return v.x > 0; });
        EXPECT_EQ(moved, c.counts);
    }
}

// The move gives 50 / 1000 / 500 × 1000 = 0.1, and the fade must bring that down to exactly zero,
// falling at every step.
TEST_F(ScrollBehaviourTest, AReleaseFadesTheLastVectorToZeroAndANewTouchStopsTheFade) {
    Engine::Screen::SetDpi(500);
    List();
    Drag(500, 300, 50, 0);
    EXPECT_EQ(BehaviourTrace::notes, (Strings{"start", "scroll", "scroll", "end"}));
    EXPECT_TRUE(scroll->IsFading());
    Idle(0.5);
    EXPECT_FALSE(scroll->IsFading());
    std::vector<Vector2> seen = Scrolls();
    // Two of these vectors belong to the drag, so more than four means that the fade took at least
    // three steps.
    ASSERT_GT(seen.size(), 4u);
    // Index 0 is the zero of the start and index 1 the move, so the comparison begins with the
    // first fade step against the move.
    for (std::size_t i = 2; i < seen.size(); ++i) {
        EXPECT_LT(seen[i].x, seen[i - 1].x);
        EXPECT_EQ(seen[i].y, 0);
    }
    EXPECT_EQ(seen.back(), Vector2::zero());

    // A touch inside during the next fade stops it: the finger held still reports nothing.
    Drag(500, 300, 50, 0);
    // A single short frame leaves the fade running, so the touch that follows lands in the middle
    // of it.
    Frame({}, 0.05);
    ASSERT_TRUE(scroll->IsFading());
    Frame({Down(0, 500, 300)});
    EXPECT_FALSE(scroll->IsFading());
    EXPECT_EQ(scroll->SlideMove(), Vector2::zero());
    // Whatever the new touch itself reported is dropped here. The eight frames after it, 0.4
    // seconds in all, would show any fade step still to come.
    BehaviourTrace::Clear();
    for (int i = 0; i < 8; ++i) Frame({Hold(0, 500, 300)});
    EXPECT_TRUE(BehaviourTrace::notes.empty());
}

TEST_F(ScrollBehaviourTest, AnEndElsewhereFadesAZeroVectorAndAFadeOutlivingItsBehaviourReportsNothing) {
    auto list = List();
    // This point is outside both the rectangle and the collider, yet the release still starts a
    // fade, one whose vectors are all zero.
    Frame({Down(0, 900, 550)});
    Frame({});
    Idle(0.5);
    const std::vector<Vector2> seen = Scrolls();
    EXPECT_FALSE(seen.empty());
    for (Vector2 v : seen) EXPECT_EQ(v, Vector2::zero());
    EXPECT_EQ(BehaviourTrace::notes, Strings(seen.size(), "scroll"));  // no start, no end

    Drag(500, 300, 50, 0);
    Frame({}, 0.05);
    ASSERT_TRUE(scroll->IsFading());
    list->Destroy();
    // The count is taken after Destroy, so the comparison covers only what the running fade might
    // report once its behaviour has gone.
    const std::size_t before = BehaviourTrace::notes.size();
    Idle(0.5);
    EXPECT_EQ(BehaviourTrace::notes.size(), before);
}

// The trace must hold just the four calls of the drag even after half a second. The vector is
// cleared at once, and the script is not told about that zero.
TEST_F(ScrollBehaviourTest, WithNoDragTimeAReleaseZeroesTheVectorSilently) {
    List()->SceneObject()->GetComponent<ScrollBehaviour>()->DragTime = 0;
    Drag(500, 300, 50, 0);
    Idle(0.5);
    EXPECT_EQ(BehaviourTrace::notes, (Strings{"start", "scroll", "scroll", "end"}));
    EXPECT_EQ(scroll->SlideMove(), Vector2::zero());
    EXPECT_FALSE(scroll->IsFading());
}

// A DragTime of 0 keeps fade steps out of the expected words. Both scrolls precede the first end;
// finger 0 then moves by 20 while still counted as touching, and that adds no third one.
TEST_F(ScrollBehaviourTest, TwoFingersStartOnceAndEndTwiceAndTheFirstEndStopsTheMoves) {
    List()->SceneObject()->GetComponent<ScrollBehaviour>()->DragTime = 0;
    Frame({Down(0, 400, 300), Down(1, 600, 300)});
    EXPECT_EQ(scroll->CurrentlyTouched(), 2);
    Frame({Hold(0, 400, 300)});  // finger 1 lifted
    EXPECT_EQ(scroll->CurrentlyTouched(), 1);
    Frame({Move(0, 420, 300, 20, 0)});
    Frame({});
    EXPECT_EQ(scroll->CurrentlyTouched(), 0);
    EXPECT_EQ(BehaviourTrace::notes, (Strings{"start", "scroll", "scroll", "end", "end"}));
}

TEST_F(ScrollBehaviourTest, ABehaviourRemovedFromItsElementLeavesTheHub) {
    auto list = List();
    list->RemoveBehaviour(scroll);  // destroyed without its DestroyBehaviour
    // The empty frame lets the removal finish before the gesture begins. The scroll member still
    // holds the old pointer here, so it must not be used after this.
    Frame({});
    Drag(500, 300, 50, 0);
    Idle(0.5);
    EXPECT_TRUE(BehaviourTrace::notes.empty());
}

// A second element, the handle, passes its touches to the list through the updater. The tests
// compare a gesture on the handle with the same gesture on the list itself.
class ScrollUpdaterTest : public ScrollBehaviourTest {
protected:
    // The list's collider covers only its middle (pixels 400 to 600), so that a handle at
    // pixels 650 to 750 is what the finger touches while it is on the list's rectangle.
    void SetUp() override {
        ScrollBehaviourTest::SetUp();
        Engine::Screen::SetDpi(500);
        list = List(0.5f);
        // The handle's centre is at pixel 500 + 200 = 700, so it spans 650 to 750. At x = 680 a
        // finger is past the list's collider, which ends at 600, but still within its rectangle,
        // which ends at 700.
        handle = Add("handle", 200, 0, 100, 100, {"ScrollBehaviourDragUpdater"});
        updater = Behaviour<ScrollBehaviourDragUpdater>(handle);
        updater->SetTarget(list);
        BehaviourTrace::Clear();
    }
    // The wait lets the fade run out, so the returned words are complete and the next gesture
    // starts from rest. Only words are returned, including one "scroll" for each fade step.
    Strings Gesture(float x, float y) {
        BehaviourTrace::Clear();
        Drag(x, y, 20, 0);
        Idle(0.5);
        return BehaviourTrace::notes;
    }
    std::shared_ptr<QRWElement> list, handle;
    ScrollBehaviourDragUpdater* updater = nullptr;
};

TEST_F(ScrollUpdaterTest, ADragBegunOnTheHandleScrollsTheListAsADragOnTheListWould) {
    const Strings direct = Gesture(500, 300);
    // The reference must itself hold exactly one end; otherwise the equality checks below could
    // pass on two equally wrong sequences.
    ASSERT_EQ(std::count(direct.begin(), direct.end(), "end"), 1);
    // On the handle: one end and one fade, whether the list hears the hub's end itself or not.
    EXPECT_EQ(Gesture(680, 300), direct);
    EXPECT_EQ(updater->scrollBehavior(), scroll);
    EXPECT_EQ(scroll->CurrentlyTouched(), 0);
    // Before this the list could hear the hub's end as well as the updater's, and the end still
    // had to be reported once. Now the updater is the only source, and the sequence must not
    // change.
    scroll->DestroyBehaviour();  // the list no longer listens: the updater hands it every step
    EXPECT_EQ(Gesture(680, 300), direct);
}

TEST_F(ScrollUpdaterTest, AHandleTouchOutsideTheListOrWithoutATargetScrollsNothing) {
    // Pixels 700 to 750 of the handle lie beyond the list's rectangle.
    Strings outside = Gesture(720, 300);
    // Only "start" is counted, because a release that did not count can still report zero vectors.
    EXPECT_EQ(std::count(outside.begin(), outside.end(), "start"), 0);
    // The point 680 scrolled the list in the test above, so here the missing target alone accounts
    // for the silence.
    updater->SetTarget(nullptr);
    Strings untargeted = Gesture(680, 300);
    EXPECT_EQ(std::count(untargeted.begin(), untargeted.end(), "start"), 0);
}

}  // namespace
