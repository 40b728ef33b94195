// Element layout: anchors and margins, aspect adaptation, real scales and positions, screen
// rectangles and boundings.

#include <gtest/gtest.h>

#include <cmath>

#include "ElementFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

using namespace ElementTesting;
using namespace Framework;

namespace {

class QRWElementLayoutTest : public ElementFixture {};

}  // namespace

// The parent measures 1000 by 600 and positions are offsets between centres. Stretching both ways
// gives 1000 - 10 - 30 = 960 and 600 - 20 - 40 = 540, and the uneven margins shift the centre to
// (-10, 10).
TEST_F(QRWElementLayoutTest, AnchorsAndMargins) {
    struct Case {
        const char* what;
        const char* anchor;
        float width, height, xScale, yScale;
        float left, right, top, bottom;
        float x, y, w, h;  // expected local info
    };
    // Left pinned at scale 2: the element covers 200, so X is -((1000 - 200) / 2 - 10) = -390.
    // Margins of 800 on both sides leave less than nothing, so the width is held at 1 and X
    // follows the right margin: 499.5 - 800 = -300.5. Under scale -2 the height is divided by the
    // absolute scale, 540 / 2 = 270.
    const Case cases[] = {
        {"no anchor keeps X and Y", "None", 100, 40, 1, 1, 10, 30, 20, 40, 7, 8, 100, 40},
        {"stretched both ways", "Left, Right, Top, Bottom", 100, 40, 1, 1, 10, 30, 20, 40, -10, 10, 960, 540},
        {"left pinned, scaled", "Left", 100, 40, 2, 1, 10, 0, 0, 0, -390, 8, 100, 40},
        {"right pinned", "Right", 100, 40, 1, 1, 0, 30, 0, 0, 420, 8, 100, 40},
        {"top pinned", "Top", 100, 40, 1, 1, 0, 0, 20, 0, 7, 260, 100, 40},
        {"bottom pinned", "Bottom", 100, 40, 1, 1, 0, 0, 0, 40, 7, -240, 100, 40},
        {"margins wider than the parent", "Left, Right", 100, 40, 1, 1, 800, 800, 0, 0, -300.5f, 8, 1, 40},
        {"stretched under a negative scale", "Top, Bottom", 100, 40, 1, -2, 0, 0, 20, 40, 7, 10, 100, 270},
    };
    for (const Case& c : cases) {
        auto m = Leaf("e", 7, 8, c.width, c.height);
        m->Anchor = c.anchor;
        m->XScale = c.xScale, m->YScale = c.yScale;
        m->LeftMargin = c.left, m->RightMargin = c.right, m->TopMargin = c.top, m->BottomMargin = c.bottom;
        auto e = Child(m);
        EXPECT_FLOAT_EQ(e->LocalX(), c.x) << c.what;
        EXPECT_FLOAT_EQ(e->LocalY(), c.y) << c.what;
        EXPECT_FLOAT_EQ(e->LocalWidth(), c.w) << c.what;
        EXPECT_FLOAT_EQ(e->LocalHeight(), c.h) << c.what;
    }
    // Without a parent an anchored element is not anchored.
    auto m = Leaf("e", 7, 8, 100, 40);
    m->Anchor = "Left";
    m->LeftMargin = 10;
    // Plain gives the element no parent, so X stays 7 and the margin of 10 plays no part.
    EXPECT_FLOAT_EQ(Plain(m)->LocalX(), 7);
}

TEST_F(QRWElementLayoutTest, AStaleParentIsRecomputedFirst) {
    auto m = Leaf("e", 0, 0, 100, 40);
    m->Anchor = "Left, Right";
    auto e = Child(m);
    EXPECT_FLOAT_EQ(e->LocalWidth(), 1000);
    // Writing Width does not mark the window as stale. The element is recomputed, but from the
    // width the window last worked out.
    window->Width = 400;
    e->MarkUpdatedNeeded();
    EXPECT_FLOAT_EQ(e->LocalWidth(), 1000);  // the parent is not stale yet
    // With both marked, reading the child's width is enough to bring the window up to date first;
    // nothing asks the window directly.
    window->MarkUpdatedNeeded();
    e->MarkUpdatedNeeded();
    EXPECT_FLOAT_EQ(e->LocalWidth(), 400);
}

TEST_F(QRWElementLayoutTest, AspectAdaptationOfScaleAndMargins) {
    QRWWindowManager::Instance()->LayoutAspectAdapter = 0.5f;
    auto m = Leaf("e", 0, 0, 100, 40);
    m->Anchor = "Left";
    m->LeftMargin = 10;
    m->AutoScaleWithAspectRatio = true;
    auto e = Child(m);
    EXPECT_FLOAT_EQ(e->LocalXScale(), 0.5f);
    EXPECT_FLOAT_EQ(e->LocalYScale(), 0.5f);
    // The width counts after scaling, 100 x 0.5 = 50, while the margin is still the full 10, which
    // gives -465.
    EXPECT_FLOAT_EQ(e->LocalX(), -((1000 - 50) * 0.5f - 10));
    // The flag is set on the record after the element was built and still takes effect once the
    // element is marked. The margin now shrinks to 5 and X becomes -470.
    m->AutoPositionWithAspectRatio = true;
    e->MarkUpdatedNeeded();
    EXPECT_FLOAT_EQ(e->LocalX(), -((1000 - 50) * 0.5f - 5));
    // An ancestor's own adapter wins over the manager's.
    window->LocalScaleAdapter = 0.25f;
    e->MarkUpdatedNeeded();
    EXPECT_FLOAT_EQ(e->LocalXScale(), 0.25f);
    EXPECT_FLOAT_EQ(e->GetAspectRatioAdapter(), 0.25f);
}

TEST_F(QRWElementLayoutTest, RealValuesTakeOnlyTheDirectParentsScale) {
    auto top = Box("a", {Box("b", {Leaf("c", 10, 0, 20, 20)})}, 100, 100);
    // Scales and offsets are set before Window builds the elements from the records. Along the x
    // axis a has scale 2, b scale 3 at X 5, and c scale 4 at X 10.
    top->XScale = 2;
    auto inner = std::static_pointer_cast<QRWContainerModel>(top->Children[0]);
    inner->XScale = 3;
    inner->X = 5;
    std::static_pointer_cast<QRWElementModel>(inner->Children[0])->XScale = 4;
    auto a = Window(top);
    std::shared_ptr<QRWElement> b = a->FindChild(0);
    std::shared_ptr<QRWElement> c = a->FindChild("c", true);
    EXPECT_FLOAT_EQ(c->RealXScale(), 12);  // 3 x 4, not 2 x 3 x 4
    EXPECT_FLOAT_EQ(b->RealX(), 10);       // 0 + 5 x 2
    // The 6 is b's real scale, 2 x 3, so c's position does feel a's scale and comes to 70,
    // although c's own real scale of 12 does not include it.
    EXPECT_FLOAT_EQ(c->RealX(), 10 + 10 * 6);
    EXPECT_FLOAT_EQ(c->RealWidth(), 20 * 12);
}

TEST_F(QRWElementLayoutTest, ScreenRectanglesAndBoundings) {
    Engine::Screen::SetSize(2000, 1200);
    auto e = Child(Leaf("e", 100, 50, 200, 100));
    window->Update();
    // Layout to screen: 1200 / 600.
    const Geometry::Rect screen = e->GetScreenRect();
    EXPECT_FLOAT_EQ(screen.x(), 0);
    EXPECT_FLOAT_EQ(screen.y(), 0);
    EXPECT_FLOAT_EQ(screen.width(), 400);
    EXPECT_FLOAT_EQ(screen.height(), 200);

    // Touch rectangles follow the camera and grow by the touch tolerance.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // Half the layout height of 600, so the camera shows exactly the layout and one unit takes
    // 1200 / 600 = 2 pixels.
    camera->SetOrthographicSize(300);
    cameraObject->transform()->SetPosition({0, 0, -10});
    QRWWindowManager::Instance()->Camera = Engine::MakeHandle(camera);
    e->TouchTolerance = 1.5f;
    const Geometry::Rect touch = e->CalculateScreenRect();
    const Engine::Vector3 p = e->GetScreenPos();
    EXPECT_FLOAT_EQ(touch.width(), 2000.0f / 1000 * 200 * 1.5f);
    EXPECT_FLOAT_EQ(touch.height(), 1200.0f / 600 * 100 * 1.5f);
    // The tolerance widens the rectangle from 400 to 600 around its centre, which stays at the
    // element's screen position, 1000 + 200 = 1200.
    EXPECT_FLOAT_EQ(touch.x() + touch.width() * 0.5f, p.x);
    EXPECT_NEAR(p.x, 1000 + 100 * 2, 0.01);

    const Geometry::Rect b = e->GetBounding(0, 0, 1, 1);
    // The centre is at 100 and half the width is 100, so the left edge falls on 0.
    EXPECT_FLOAT_EQ(b.x(), 0);
    EXPECT_FLOAT_EQ(b.width(), 200);
    // No layout height yet: nothing to scale by.
    QRWWindowManager::Instance()->SetLayoutSize({0, 0});
    EXPECT_EQ(e->GetScreenRect(), Geometry::Rect::zero());
    e->Destroy();
    EXPECT_EQ(e->GetScreenRect(), Geometry::Rect::zero());
    EXPECT_EQ(e->CalculateScreenRect(), Geometry::Rect::zero());
}
