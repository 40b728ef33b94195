// Content arrangement and list binding: appending beside the content, the anchor points,
// stacking along both axes, anchoring into the parent and beside a sibling, fitting, and the
// lists of containers and scroll areas.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "tests/framework/ui/utils/UIUtilsCreationFixture.h"

using namespace UIUtilsTesting;

namespace {

using P = QRWAnchorPoint;

class UIUtilsArrangementTest : public UIUtilsCreationFixture {
protected:
    void SetUp() override {
        UIUtilsCreationFixture::SetUp();
        RegisterWindow(Box("Chip", {Leaf("chip", 0, 0, 40, 20)}));
    }
    static std::vector<Any> Items(int count) {
        std::vector<Any> items;
        for (int i = 0; i < count; ++i) items.emplace_back(i);
        return items;
    }
};

struct AppendCase {
    P anchor;
    float x, y;  // of a 40 x 20 element appended at a gap of 5
};

TEST_F(UIUtilsArrangementTest, AppendedElementsSitOutsideTheContentOnTheAnchorsSide) {
    // Children spanning x -150..150 and y -50..50 in a 400 x 200 container.
    const std::vector<AppendCase> cases = {{P::Bottom, 0, -65},   {P::Top, 0, 65},      {P::Left, -175, 0},
                                           {P::Right, 175, 0},    {P::TopLeft, -175, 65}, {P::BottomRight, 175, -65},
                                           {P::Center, 0, 0}};
    for (const AppendCase& c : cases) {
        auto box = Container("box", 400, 200, {Leaf("row", 0, 0, 300, 100)});
        auto e = UIUtils::AppendNewElementWithOffset(box.get(), "Chip", 4, c.anchor, Any(9), 5);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->X, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->Y, c.y) << static_cast<int>(c.anchor);
        EXPECT_EQ(e->Id(), "Chip4");
        EXPECT_EQ(e->DataContext.As<int>(), 9);
    }
    // An empty container counts as its own rectangle: below its bottom edge.
    auto empty = Container("empty", 400, 200);
    auto below = UIUtils::AppendNewElement(empty.get(), "Chip", 0, P::Bottom);
    EXPECT_FLOAT_EQ(below->Y, -110);
    EXPECT_FALSE(below->DataContext.HasValue());
    EXPECT_EQ(UIUtils::AppendNewElement(below.get(), "Chip", 1, P::Bottom), nullptr);  // no container
}

TEST_F(UIUtilsArrangementTest, AnchorPointsUseTheLocalSizeAtEveryPoint) {
    // Stretched between margins of 50: a local height of 500 while the declared one is 200.
    auto box = Container("box", 400, 200);
    box->Anchor = AnchorBitfield::Top | AnchorBitfield::Bottom;
    box->TopMargin = box->BottomMargin = 50;
    box->MarkUpdatedNeeded();
    box->Update();
    ASSERT_FLOAT_EQ(box->LocalHeight(), 500);
    const std::vector<std::pair<P, Engine::Vector2>> cases = {
        {P::TopLeft, {-200, 250}},   {P::Top, {0, 250}},     {P::TopRight, {200, 250}},
        {P::Left, {-200, 0}},        {P::Center, {0, 0}},    {P::Right, {200, 0}},
        {P::BottomLeft, {-200, -250}}, {P::Bottom, {0, -250}}, {P::BottomRight, {200, -250}},
        {static_cast<P>(42), {0, 0}}};
    for (const auto& [point, expected] : cases) {
        const Engine::Vector2 v = UIUtils::GetAnchorPoint(box.get(), point);
        EXPECT_FLOAT_EQ(v.x, expected.x) << static_cast<int>(point);
        EXPECT_FLOAT_EQ(v.y, expected.y) << static_cast<int>(point);
    }
}

struct StackCase {
    bool vertical;
    int direction;
    P anchor;
    std::vector<float> along, across;  // the three children's centres
};

TEST_F(UIUtilsArrangementTest, ChildrenStackFromTheAnchorPointAlongEitherAxis) {
    // Children 10, 20 and 30 wide and high in a 400 x 200 container.
    const std::vector<StackCase> cases = {
        {true, -1, P::Center, {-5, -20, -45}, {0, 0, 0}},
        {true, 1, P::Center, {5, 20, 45}, {0, 0, 0}},
        {true, -1, P::TopLeft, {95, 80, 55}, {-195, -190, -185}},      // left edges on the anchor
        {true, -1, P::TopRight, {95, 80, 55}, {195, 190, 185}},        // right edges on the anchor
        {false, -1, P::Center, {-5, -20, -45}, {0, 0, 0}},             // leftwards
        {false, 1, P::Left, {-195, -180, -155}, {0, 0, 0}},
        {false, 1, P::BottomLeft, {-195, -180, -155}, {-95, -90, -85}},  // bottom edges on the anchor
    };
    for (const StackCase& c : cases) {
        auto box = Container("box", 400, 200,
                             {Leaf("a", 0, 0, 10, 10), Leaf("b", 0, 0, 20, 20), Leaf("c", 0, 0, 30, 30)});
        if (c.vertical) {
            UIUtils::OrganizeContentVertically(box.get(), c.direction, 0, c.anchor);
        } else {
            UIUtils::OrganizeContentHorizontally(box.get(), c.direction, 0, c.anchor);
        }
        for (int i = 0; i < 3; ++i) {
            const auto& child = box->Children()[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(c.vertical ? child->Y : child->X, c.along[i]) << static_cast<int>(c.anchor) << " " << i;
            EXPECT_FLOAT_EQ(c.vertical ? child->X : child->Y, c.across[i]) << static_cast<int>(c.anchor) << " " << i;
        }
        EXPECT_FALSE(box->NeedsLocalUpdate());  // laid out again: it had been once
    }
    // Space between the children, and the other axis left alone.
    auto box = Container("box", 400, 200, {Leaf("a", 7, 0, 10, 10), Leaf("b", 7, 0, 10, 10)});
    UIUtils::OrganizeContentVertically(box.get(), -1, 4, P::Left, true);
    EXPECT_FLOAT_EQ(box->Children()[1]->Y, -19);
    EXPECT_FLOAT_EQ(box->Children()[1]->X, 7);
}

TEST_F(UIUtilsArrangementTest, AnchoringPlacesIntoTheParentOrBesideASibling) {
    auto box = Container("box", 400, 200, {Leaf("a", 30, 40, 40, 20), Leaf("b", 0, 0, 40, 20)});
    auto a = box->Children()[0], b = box->Children()[1];
    UIUtils::AnchorIntoParent(b.get(), P::TopLeft, {5, 5});
    EXPECT_FLOAT_EQ(b->X, -175);
    EXPECT_FLOAT_EQ(b->Y, 85);
    UIUtils::AnchorIntoParent(b.get(), P::Bottom, {5, 5});
    EXPECT_FLOAT_EQ(b->X, 5);
    EXPECT_FLOAT_EQ(b->Y, -85);

    // Below a at a gap of 3: x is the offset itself, whatever a's x.
    UIUtils::AnchorToSibling(b.get(), a.get(), P::Bottom, {6, 3});
    EXPECT_FLOAT_EQ(b->X, 6);
    EXPECT_FLOAT_EQ(b->Y, 40 - 10 - 10 - 3);
    UIUtils::AnchorToSibling(b.get(), a.get(), P::Right, {6, 3});
    EXPECT_FLOAT_EQ(b->X, 30 + 20 + 20 + 6);
    EXPECT_FLOAT_EQ(b->Y, 3);

    // Elements of different parents are reported and left.
    auto other = Container("other", 100, 100, {Leaf("c")});
    UIUtils::AnchorToSibling(b.get(), other->Children()[0].get(), P::Bottom, {1, 1});
    EXPECT_EQ(logger->Count("Elements are not siblings:\nw.box.b\nw.other.c"), 1);
    EXPECT_FLOAT_EQ(b->X, 76);
}

TEST_F(UIUtilsArrangementTest, FittingCentresTheChildrenInTheirBoundingSize) {
    // A container away from its parent's centre: the children are centred all the same.
    auto box = Container("box", 400, 200, {Leaf("a", 10, 0, 20, 10), Leaf("b", 50, 20, 20, 10)});
    box->X = 100, box->Y = -30;
    box->MarkUpdatedNeeded();
    box->Update();
    UIUtils::FitContentSize(box.get());
    EXPECT_FLOAT_EQ(box->Width, 60);
    EXPECT_FLOAT_EQ(box->Height, 30);
    EXPECT_FLOAT_EQ(box->Children()[0]->X, -20);
    EXPECT_FLOAT_EQ(box->Children()[0]->Y, -10);
    EXPECT_FLOAT_EQ(box->Children()[1]->X, 20);
    EXPECT_FLOAT_EQ(box->Children()[1]->Y, 10);

    // A child anchored left: the parent grows with the child's width only.
    auto outer = Container("outer", 500, 300, {Box("inner", {Leaf("a", 0, 0, 20, 10), Leaf("b", 60, 0, 20, 10)}, 10, 10)});
    auto inner = outer->Children()[0];
    inner->Anchor = AnchorBitfield::Left;
    UIUtils::FitChildContentSize(outer.get(), inner.get());
    EXPECT_FLOAT_EQ(inner->Width, 80);
    EXPECT_FLOAT_EQ(outer->Width, 570);
    EXPECT_FLOAT_EQ(outer->Height, 300);
    // Not a direct child: reported and left.
    UIUtils::FitChildContentSize(outer.get(), inner->FindChild("a", false).get());
    EXPECT_EQ(logger->Count("FitChildContentSize - No direct child relation:\nParent: w.outer\nChild: w.outer.inner.a"), 1);
    EXPECT_FLOAT_EQ(outer->Width, 570);
}

TEST_F(UIUtilsArrangementTest, AChildrenListStartsInTheCornerAndChainsAtTheGap) {
    auto box = Container("box", 400, 200, {Leaf("old")});
    const std::vector<Any> items = Items(3);
    UIUtils::BindChildrenList(box.get(), items, "Chip", Widgets::ScrollMovement::Vertical, P::TopLeft, true, 5);
    ASSERT_EQ(Ids(*box), (std::vector<std::string>{"Chip0", "Chip1", "Chip2"}));
    const std::vector<std::pair<float, float>> expected = {{-180, 90}, {5, 65}, {5, 40}};
    for (int i = 0; i < 3; ++i) {
        const auto& e = box->Children()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(e->X, expected[i].first) << i;
        EXPECT_FLOAT_EQ(e->Y, expected[i].second) << i;
        EXPECT_EQ(e->DataContext.As<int>(), i);
    }
    // Across from the right edge, leftwards.
    UIUtils::BindChildrenList(box.get(), Items(2), "Chip", Widgets::ScrollMovement::Horizontal, P::Right, true, 5);
    EXPECT_FLOAT_EQ(box->Children()[0]->X, 180);
    EXPECT_FLOAT_EQ(box->Children()[1]->X, 180 - 40 - 5);
    // No data: an empty container.
    UIUtils::BindChildrenList(box.get(), {}, "Chip");
    EXPECT_EQ(box->ChildrenCount(), 0);
}

struct ScrollCase {
    QRWScrollMovement movement;
    bool reverse;
    float step;  // from one item's centre to the next: 300 x 100 items at a gap of 10
};

TEST_F(UIUtilsArrangementTest, AScrollListKeepsOneGapBetweenItemsInEveryDirection) {
    const std::vector<ScrollCase> cases = {
        {QRWScrollMovement::Vertical, false, -110},
        {QRWScrollMovement::Vertical, true, 110},
        {QRWScrollMovement::Horizontal, false, 310},
        {QRWScrollMovement::Horizontal, true, -310},
    };
    for (const ScrollCase& c : cases) {
        auto area = Area(300, 300, c.movement);
        UIUtils::BindScrollArea(area.get(), Items(3), "Row", true, c.reverse, 10);
        ASSERT_EQ(area->ChildrenCount(), 3);
        const bool horizontal = c.movement == QRWScrollMovement::Horizontal;
        auto along = [&](int i) {
            const auto& e = area->Children()[static_cast<std::size_t>(i)];
            return horizontal ? e->X : e->Y;
        };
        for (int i = 0; i < 3; ++i) {
            const auto& e = area->Children()[static_cast<std::size_t>(i)];
            if (i > 0) {
                EXPECT_FLOAT_EQ(along(i) - along(i - 1), c.step) << static_cast<int>(c.movement) << c.reverse << i;
            }
            EXPECT_EQ(e->Id(), "Row" + std::to_string(i));
            EXPECT_EQ(e->DataContext.As<int>(), i);
        }
        area->Destroy();
    }
    // Without clearing the list grows after what it holds.
    auto area = Area(300, 300, QRWScrollMovement::Vertical);
    UIUtils::BindScrollArea(area.get(), Items(2), "Row", true, false, 10);
    area->Update();
    UIUtils::BindScrollArea(area.get(), Items(1), "Row", false, false, 10);
    ASSERT_EQ(area->ChildrenCount(), 3);
    EXPECT_LT(area->Children()[2]->Y, area->Children()[1]->Y - 100);
    UIUtils::BindScrollArea(window.get(), Items(1), "Row");  // no scroll area: nothing
    EXPECT_EQ(window->FindChild("Row0", false), nullptr);
}

TEST_F(UIUtilsArrangementTest, ScriptsArrangeWithTheDefaults) {
    auto box = Container("box", 400, 200, {Leaf("a", 0, 0, 10, 10), Leaf("b", 0, 0, 20, 20)});
    QuorScript::QuorScriptProgram p(
        "void Go(QRWElement box, QRWAnchorPoint below) { UIUtils.OrganizeContentVertically(box); "
        "UIUtils.AppendNewElement(box, \"Chip\", 7, below); }");
    const Any args[] = {box->AsScriptValue(), Any(P::Bottom)};
    p.Exec("Go", args);
    EXPECT_FLOAT_EQ(box->Children()[1]->Y, -20);
    auto chip = box->FindChild("Chip7", false);
    ASSERT_NE(chip, nullptr);
    EXPECT_FLOAT_EQ(chip->Y, -30 - 10);
}

}  // namespace
