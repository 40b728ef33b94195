// A rebuilt row places its active children side by side by their scaled widths, and a row
// inside a row is arranged before the outer one.

#include "platform/engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

using namespace Engine;

// Builds small trees of rect layouts, rebuilds them through the topmost row and checks the
// children's local positions. Positions are measured from the middle of the parent, so a row of
// width w starts at -w/2. Children take their places in the order in which RowNode attaches them.
class LayoutRebuilderTest : public EngineTests::EngineTest {
protected:
    // Makes a node of the given width and a fixed height of 50. A null parent makes it the root of
    // its tree.
    static RectLayout* RowNode(GameObject* parent, const char* name, float width) {
        GameObject* o = GameObject::Create(name);
        auto* layout = o->AddComponent<RectLayout>();
        layout->SetSizeDelta({width, 50});
        if (parent != nullptr) o->transform()->SetParent(parent->transform(), false);
        return layout;
    }
};

TEST_F(LayoutRebuilderTest, ARowFollowsItsChildrensScaledWidths) {
    RectLayout* row = RowNode(nullptr, "Row", 400);
    row->gameObject()->AddComponent<UI::HorizontalLayoutGroup>()->spacing = 10;
    RectLayout* a = RowNode(row->gameObject(), "A", 100);
    RectLayout* b = RowNode(row->gameObject(), "B", 100);
    RectLayout* hidden = RowNode(row->gameObject(), "Hidden", 100);
    RectLayout* c = RowNode(row->gameObject(), "C", 60);
    // An inactive child takes neither width nor spacing, so C follows B directly.
    hidden->gameObject()->SetActive(false);
    b->transform()->SetLocalScale({1.5f, 1.5f, 1});
    c->transform()->SetLocalPosition({0, 7, 0});

    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // The row's rectangle starts at -200; centres at half of each scaled width.
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, -150);
    // B starts after A's 100 and the spacing of 10, at -90. Its scaled width is 150, so its centre
    // lies 75 further on, at -15.
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, -200 + 110 + 75);
    // B takes up 150 plus 10 of spacing, so C starts at 70 and its centre, half of 60 further on,
    // is at 100.
    EXPECT_FLOAT_EQ(c->transform()->localPosition().x, -200 + 110 + 160 + 30);
    EXPECT_FLOAT_EQ(c->transform()->localPosition().y, 7) << "the vertical place is the child's own";

    b->transform()->SetLocalScale({1, 1, 1});
    EXPECT_FLOAT_EQ(c->transform()->localPosition().x, -200 + 110 + 160 + 30) << "nothing moves until a rebuild";
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // With B back at a width of 100, C moves 50 to the left, from 100 to 50.
    EXPECT_FLOAT_EQ(c->transform()->localPosition().x, -200 + 110 + 110 + 30);
}

TEST_F(LayoutRebuilderTest, AnInnerRowIsArrangedFirst) {
    RectLayout* outer = RowNode(nullptr, "Outer", 300);
    outer->gameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    RectLayout* inner = RowNode(outer->gameObject(), "Inner", 200);
    inner->gameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    RectLayout* cell = RowNode(inner->gameObject(), "Cell", 40);

    // One call on the outer row also arranges the inner one. Inner's centre is at -150 + 100 =
    // -50; Cell's position is relative to Inner, at -100 + 20 = -80.
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*outer);
    EXPECT_FLOAT_EQ(inner->transform()->localPosition().x, -50);
    EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, -80);
}

}  // namespace
