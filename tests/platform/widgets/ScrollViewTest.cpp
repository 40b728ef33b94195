// The kit's scroll view: relative moves, drag amounts, resets and scroll bars over a panel,
// and drags forwarded by the event camera from scripted touches (notices in order, momentum,
// the spring back inside the panel).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/DragScrollComponent.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;
using namespace Widgets;

namespace {

// A 200 x 100 view over a 200 x 400 content whose top meets the view's top (content y from
// -350 to 50, view from -50 to 50), seen by an event camera with one world unit per pixel.
class ScrollViewTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(200, 100);
        GameObject* eye = GameObject::Create("eye");
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(50);
        eye->AddComponent<EventCamera>();

        GameObject* viewObject = GameObject::Create("view");
        viewObject->transform()->SetPosition({0, 0, 10});
        panel = viewObject->AddComponent<Panel>();
        panel->SetRect(0, 0, 200, 100);
        view = viewObject->AddComponent<ScrollView>();
        view->SetMovement(ScrollMovement::Vertical);

        content = GameObject::Create("content");
        content->transform()->SetParent(viewObject->transform(), false);
        content->transform()->SetLocalPosition({0, -150, 0});
        auto* widget = content->AddComponent<Widget>();
        widget->SetWidth(200);
        widget->SetHeight(400);
        // The collider covers the middle half of the screen's width.
        content->AddComponent<BoxCollider>()->SetSize({100, 400, 1});
        content->AddComponent<DragScrollComponent>()->SetScrollView(view);

        view->onDragStarted = [this] { notices.push_back("started"); };
        view->onDragFinished = [this] { notices.push_back("finished"); };
        view->onStoppedMoving = [this] { notices.push_back("stopped"); };
        view->onUpdate = [this] {
            if (notices.empty() || notices.back() != "update") notices.push_back("update");
        };
    }
    void TearDown() override {
        Engine::Input::Reset();
        EngineTest::TearDown();
    }
    float PositionY() const { return view->transform()->localPosition().y; }
    float ClipY() const { return panel->clipOffset().y; }
    void Touch(float y, TouchPhase phase) {
        Engine::Input::SetTouches({Engine::Touch(0, {100, y}, phase)});
        Step(1.0 / 60);
    }

    Panel* panel = nullptr;
    ScrollView* view = nullptr;
    GameObject* content = nullptr;
    std::vector<std::string> notices;
};

TEST_F(ScrollViewTest, ARelativeMoveShiftsPositionAndClipOffsetOppositely) {
    view->MoveRelative({0, 30, 0});
    EXPECT_FLOAT_EQ(PositionY(), 30);
    EXPECT_FLOAT_EQ(ClipY(), -30);
    view->MoveRelative({0, -50, 0});
    EXPECT_FLOAT_EQ(PositionY() + ClipY(), 0);
    EXPECT_FLOAT_EQ(ClipY(), 20);
}

TEST_F(ScrollViewTest, DragAmountsAreFractionsOfTheScrollableRange) {
    struct Case {
        float amount;
        float clipY;  // the view's centre in the content's space
    };
    // 400 high content, 100 high view: the centre runs from 0 (top) to -300 (bottom).
    for (const Case c : {Case{0, 0}, Case{0.5f, -150}, Case{1, -300}}) {
        view->SetDragAmount(0, c.amount, false);
        EXPECT_NEAR(ClipY(), c.clipY, 1e-3) << c.amount;
        EXPECT_NEAR(PositionY() + ClipY(), 0, 1e-3);
        EXPECT_NEAR(view->dragAmount().y, c.amount, 1e-4);
    }
    // The horizontal axis is not the movement's: nothing moves along x.
    view->SetDragAmount(1, 0, false);
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 0);
}

TEST_F(ScrollViewTest, ScrollBarsFollowOnlyWhenAsked) {
    GameObject* barObject = GameObject::Create("bar");
    auto* bar = barObject->AddComponent<ScrollBar>();
    view->SetVerticalScrollBar(bar);
    view->SetDragAmount(0, 1, false);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    view->UpdateScrollbars();
    EXPECT_NEAR(bar->value(), 1, 1e-4);
    EXPECT_FLOAT_EQ(bar->barSize(), 0.25f);
}

TEST_F(ScrollViewTest, AResetPinsTheContentPivotsCorner) {
    view->SetContentPivot(Pivot::Bottom);
    view->ResetPosition();
    EXPECT_NEAR(ClipY(), -300, 1e-3);
    view->SetContentPivot(Pivot::Top);
    view->ResetPosition();
    EXPECT_NEAR(ClipY(), 0, 1e-3);
    // The position update resets only a content that fits in the view.
    view->SetDragAmount(0, 0.5f, false);
    view->UpdatePosition();
    EXPECT_NEAR(ClipY(), -150, 1e-3);
}

TEST_F(ScrollViewTest, ContentBoundsUniteTheWidgetsUnderTheObject) {
    GameObject* extra = GameObject::Create("extra");
    extra->transform()->SetParent(content->transform(), false);
    extra->transform()->SetLocalPosition({150, 0, 0});
    extra->AddComponent<Widget>()->SetWidth(100);
    const Rect b = view->bounds();
    EXPECT_FLOAT_EQ(b.x, -100);
    EXPECT_FLOAT_EQ(b.xMax(), 200);
    EXPECT_FLOAT_EQ(b.y, -350);
    EXPECT_FLOAT_EQ(b.yMax(), 50);
}

TEST_F(ScrollViewTest, ADragMovesTheViewThenGlidesAndStops) {
    Touch(50, TouchPhase::Began);
    Touch(80, TouchPhase::Moved);  // 30 up: the content follows the finger
    EXPECT_TRUE(view->isDragging());
    EXPECT_NEAR(PositionY(), 30, 1e-3);
    EXPECT_NEAR(PositionY() + ClipY(), 0, 1e-3);
    Touch(90, TouchPhase::Moved);
    Touch(90, TouchPhase::Ended);
    EXPECT_FALSE(view->isDragging());
    const float released = PositionY();
    EXPECT_GT(view->currentMomentum().y, 0);
    Engine::Input::SetTouches({});
    Steps(240, 1.0 / 60);
    EXPECT_GT(PositionY(), released);  // the momentum carried it on
    EXPECT_NEAR(PositionY() + ClipY(), 0, 1e-3);
    EXPECT_EQ(notices, (std::vector<std::string>{"started", "update", "finished", "update", "stopped"}));
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, AViewDraggedPastTheTopSpringsBackInsideThePanel) {
    Touch(50, TouchPhase::Began);
    Touch(20, TouchPhase::Moved);  // 30 down: past the top of the content
    EXPECT_NEAR(PositionY(), -30, 1e-3);
    Touch(0, TouchPhase::Moved);  // already outside: half as far
    EXPECT_NEAR(PositionY(), -40, 1e-3);
    Touch(0, TouchPhase::Ended);
    Engine::Input::SetTouches({});
    Steps(120, 1.0 / 60);
    EXPECT_NEAR(PositionY(), 0, 1e-3);
    EXPECT_NEAR(ClipY(), 0, 1e-3);
    EXPECT_EQ(notices.back(), "stopped");
}

TEST_F(ScrollViewTest, ADisabledViewOrAPressElsewhereMovesNothing) {
    Engine::Input::SetTouches({Engine::Touch(0, {10, 50}, TouchPhase::Began)});  // beside the collider
    Step(1.0 / 60);
    Touch(60, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(PositionY(), 0);
    Touch(60, TouchPhase::Ended);
    view->SetEnabled(false);
    Touch(50, TouchPhase::Began);
    Touch(80, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(PositionY(), 0);
    EXPECT_TRUE(notices.empty());
}

}  // namespace
