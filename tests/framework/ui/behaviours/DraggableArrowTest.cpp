// The draggable arrow: its 50-pixel dead zone and return to rest with touch and mouse, the
// hover events, two fingers on a touch device, the widget's whole-number half size, an arrow
// without a widget, and the element's data.

#include "framework/ui/behaviours/DraggableArrow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "tests/framework/ui/behaviours/ScrollDragFixture.h"

using namespace ScrollDragTests;
using BehaviourTesting::BehaviourTrace;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Framework::UI::DraggableArrow;
using Framework::UI::DraggableEvent;
using Framework::UI::DraggableEventHover;

namespace {

using Strings = std::vector<std::string>;

class DraggableArrowTest : public ScrollDragTest {
protected:
    void SetUp() override {
        ScrollDragTest::SetUp();
        auto name = [](const GameObject* o) { return o ? o->name() : std::string("none"); };
        // The handlers are kept in members because TearDown has to remove the same ones. The
        // events are static and the lambdas capture this, so a handler left registered would write
        // into a destroyed fixture.
        onStart = [this, name](const DraggableEvent& e) { events.push_back("dragging " + name(e.draggable->gameObject())); };
        onHoverStart = [this, name](const DraggableEventHover& e) { events.push_back("over " + name(e.hoveredSceneObject)); };
        onHoverStop = [this, name](const DraggableEventHover& e) { events.push_back("off " + name(e.hoveredSceneObject)); };
        onReleased = [this, name](const DraggableEventHover& e) {
            events.push_back("released " + name(e.hoveredSceneObject));
        };
        DraggableArrow::OnStartDragging().Add(onStart);
        DraggableArrow::OnDragHoverStart().Add(onHoverStart);
        DraggableArrow::OnDragHoverStop().Add(onHoverStop);
        DraggableArrow::OnDragHoverReleased().Add(onReleased);
    }
    void TearDown() override {
        DraggableArrow::OnStartDragging().Remove(onStart);
        DraggableArrow::OnDragHoverStart().Remove(onHoverStart);
        DraggableArrow::OnDragHoverStop().Remove(onHoverStop);
        DraggableArrow::OnDragHoverReleased().Remove(onReleased);
        ScrollDragTest::TearDown();
    }

    // An arrow element centred on the screen; on a touch device it reads the touch, else the
    // mouse. Its first frame runs.
    DraggableArrow* Arrow(bool touch, float size = 100) {
        Engine::Application::SetPlatform(touch ? Engine::RuntimePlatform::Android : Engine::RuntimePlatform::LinuxPlayer);
        // Pointer() has to feed the source that the platform makes the arrow read, so the two are
        // set together.
        useTouch = touch;
        arrowElement = Add("arrow", 0, 0, size, size, {"DraggableArrow"});
        Idle(0.05);
        return Behaviour<DraggableArrow>(arrowElement);
    }
    // The pointer's frames, by the arrow's input source.
    void Press(float x, float y) { Pointer(x, y, Engine::TouchPhase::Began, true, true, false); }
    void DragTo(float x, float y) { Pointer(x, y, Engine::TouchPhase::Moved, false, true, false); }
    void Release(float x, float y) {
        Pointer(x, y, Engine::TouchPhase::Ended, false, false, true);
        Frame({});
    }
    void Pointer(float x, float y, Engine::TouchPhase phase, bool down, bool held, bool up) {
        if (useTouch) {
            Frame({Engine::Touch(0, {x, y}, phase)});
            return;
        }
        Engine::Input::SetMousePosition({x, y, 0});
        Engine::Input::SetMouseButton(down, held, up);
        Frame({});
        // The flags last for one frame; left set, a press or release would be seen again in the
        // next. DragTo sets the held flag anew each time.
        Engine::Input::SetMouseButton(false, false, false);
    }
    // The screen's centre, pixel (500, 300), is the world's origin at one unit per pixel, so an
    // arrow that follows the pointer to (550, 300) stands at (50, 0).
    Vector2 WorldXY(const DraggableArrow& arrow) const {
        const Vector3 p = arrow.gameObject()->transform()->position();
        return {p.x, p.y};
    }

    bool useTouch = false;
    std::shared_ptr<QRWElement> arrowElement;
    Strings events;
    Framework::Handler<const DraggableEvent&> onStart;
    Framework::Handler<const DraggableEventHover&> onHoverStart, onHoverStop, onReleased;
};

TEST_F(DraggableArrowTest, TheArrowFollowsThePointerFromFiftyPixelsAndReturnsToRestOnRelease) {
    // The dead zone is measured on each axis by itself, and 50 is already outside it: (-49, 49) is
    // about 69 pixels away and still does not move the arrow, while (-50, 10) does because of x
    // alone. Once outside, the arrow takes the whole offset, not just the part beyond 50.
    const struct {
        const char* name;
        Vector2 move;
        bool follows;
    } cases[] = {
        {"49 in x", {49, 0}, false}, {"49 down", {0, -49}, false}, {"49 both ways", {-49, 49}, false},
        {"50 in x", {50, 0}, true},  {"50 down", {0, -50}, true},  {"50 left, 10 up", {-50, 10}, true},
    };
    for (bool touch : {true, false}) {
        DraggableArrow* arrow = Arrow(touch);
        const Vector3 rest = arrow->gameObject()->transform()->localPosition();
        EXPECT_EQ(arrow->originalPosition(), rest);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(touch ? "touch, " : "mouse, ") + c.name);
            events.clear();
            Press(500, 300);
            DragTo(500 + c.move.x, 300 + c.move.y);
            EXPECT_EQ(arrow->didStartDragging(), c.follows);
            const Vector2 at = WorldXY(*arrow), expected = c.follows ? c.move : Vector2::zero();
            EXPECT_NEAR(at.x, expected.x, 1e-3f);
            EXPECT_NEAR(at.y, expected.y, 1e-3f);
            Release(500 + c.move.x, 300 + c.move.y);
            EXPECT_EQ(arrow->gameObject()->transform()->localPosition(), rest);
            EXPECT_FALSE(arrow->didStartTouchingWidget());
            // Both events come in the 49-pixel cases too, so they do not depend on the arrow
            // leaving the dead zone. The release is over no object, which the handler notes as
            // "none".
            EXPECT_EQ(events, (Strings{"dragging arrow", "released none"}));
        }
        // The next pass presses the same spot, so this arrow has to be gone, with a frame run,
        // before another one is added.
        arrowElement->Destroy();
        Idle(0.05);
    }
}

TEST_F(DraggableArrowTest, ADraggedArrowReportsWhatItComesOverLeavesAndIsReleasedOn) {
    DraggableArrow* arrow = Arrow(true);
    for (auto* e : {Add("left", -200, 0, 100, 100, {}).get(), Add("right", 200, 0, 100, 100, {}).get()})
        e->AddBoxCollider();
    window->Update();
    // The left element covers x 250 to 350 and the right one 650 to 750, so at (700, 300) the off
    // comes before the over, and (500, 550) is over neither. The release names the hovered object
    // without an off first, and the arrow under the pointer is not reported itself.
    Press(500, 300);
    DragTo(300, 300);
    DragTo(310, 300);  // still over the same object
    DragTo(700, 300);
    DragTo(500, 550);
    DragTo(300, 300);
    Release(300, 300);
    EXPECT_EQ(events, (Strings{"dragging arrow", "over left", "off left", "over right", "off right", "over left",
                               "released left"}));
    EXPECT_EQ(arrow->currentlyHovered(), nullptr);
}

TEST_F(DraggableArrowTest, TwoFingersOnATouchDeviceDoNothing) {
    DraggableArrow* arrow = Arrow(true);
    // Both fingers come down in one frame, so the arrow never sees a single touch. Finger 0's 100
    // pixels alone would be enough to leave the dead zone.
    Frame({Down(0, 500, 300), Down(1, 100, 100)});
    Frame({Move(0, 600, 300, 100, 0), Hold(1, 100, 100)});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(WorldXY(*arrow), Vector2::zero());
    EXPECT_FALSE(arrow->didStartTouchingWidget());
}

TEST_F(DraggableArrowTest, AWidgetOf101PixelsCountsFiftyUnitsEachSide) {
    DraggableArrow* arrow = Arrow(false, 101);
    // Half of 101 counts as 50, not 50.5 (a quarter pixel off each edge: the camera's
    // conversion is not exact to the last bit).
    const struct {
        const char* name;
        Vector2 offset;
        bool on;
    } cases[] = {
        {"inside the left edge", {-49.75f, 0}, true},  {"beyond the left edge", {-50.25f, 0}, false},
        {"inside the right edge", {49.75f, 0}, true},  {"beyond the right edge", {50.25f, 0}, false},
        {"inside the bottom edge", {0, -49.75f}, true}, {"beyond the top edge", {0, 50.25f}, false},
    };
    // The offsets of 50.25 tell the two halves apart: they are off the widget with 50 but would be
    // on it with 50.5. Those of 49.75 are on it either way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press(500 + c.offset.x, 300 + c.offset.y);
        // Checked while the button is down, because the release clears this flag.
        EXPECT_EQ(arrow->didStartTouchingWidget(), c.on);
        Release(500 + c.offset.x, 300 + c.offset.y);
    }
}

// The component sits on a plain object with no element. Four frames run, one each for the press
// and the drag and two for the release, yet the message is logged a single time. The 100-pixel
// drag would move an arrow that had a widget.
TEST_F(DraggableArrowTest, AnArrowWithoutAWidgetLogsItsSceneObjectOnceAndNeverDrags) {
    useTouch = false;
    GameObject* bare = GameObject::Create("bare arrow");
    auto* arrow = bare->AddComponent<DraggableArrow>();
    Press(500, 300);
    DragTo(600, 300);
    Release(600, 300);
    EXPECT_EQ(LoggedWith("'bare arrow'"), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(arrow->didStartDragging());
}

TEST_F(DraggableArrowTest, TheArrowCopiesItsElementsDataAtEachUpdate) {
    DraggableArrow* arrow = Arrow(false);
    arrowElement->DataContext = Any(std::string("row 3"));
    // The element's own update carries the data over, so the test calls it directly instead of
    // running a frame.
    arrowElement->Update();
    EXPECT_EQ(arrow->DataContext().As<std::string>(), "row 3");
}

}  // namespace
