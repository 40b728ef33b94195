// The bound content's items: offsets, sizes, removal and renumbering, identity lookups, lines
// of a multi-line list, items without template, the stretched zone and the position ratio.

#include <memory>
#include <vector>

#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace ScrollTesting {
namespace {

// Checks the item list that a scroll area keeps in its content, reading offsets, sizes and links
// straight from the items. The tests start from an area laid out once, bind or add data through
// the area and then read the results from its content. Offsets and sizes come from the templates,
// so they can be checked without a window being shown. Data are held by shared pointer, and
// lookups go by the object and not by its value.
class QRWScrollContentTest : public ScrollFixture {};

TEST_F(QRWScrollContentTest, ItemsStackAlongAVerticalListAndSizeTheContent) {
    auto area = BoundList(3);
    QRWScrollContent& content = *area->Content();
    ASSERT_EQ(content.ItemsCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(content.Item(i).OffsetX, 0);
        EXPECT_FLOAT_EQ(content.Item(i).OffsetY, 100.0f * i);
        EXPECT_FLOAT_EQ(content.Item(i).Width(), 300);
        EXPECT_FLOAT_EQ(content.Item(i).Height(), 100);
        EXPECT_EQ(content.Item(i).Index, i);
    }
    EXPECT_FLOAT_EQ(content.GetItemOffset(2), 200);
    EXPECT_FLOAT_EQ(content.Height, 300);
    EXPECT_FLOAT_EQ(content.Width, content.PanelBounds().width());
    EXPECT_THROW(content.GetItemHeight(3), Base::ArgumentOutOfRangeException);
}

TEST_F(QRWScrollContentTest, RemovalRenumbersAndFindsADatumByIdentityOnly) {
    auto area = BoundList(3);
    QRWScrollContent& content = *area->Content();
    const Any middle = data[1];
    EXPECT_TRUE(area->RemoveItem(middle));
    ASSERT_EQ(content.ItemsCount(), 2);
    EXPECT_FLOAT_EQ(content.Item(1).OffsetY, 100);
    EXPECT_EQ(content.Item(1).Index, 1);
    // The links are addresses of items, so a removal has to leave them pointing at the new
    // neighbour: item 0 now leads to the row that was third.
    EXPECT_EQ(content.Item(0).NextItem, &content.Item(1));
    EXPECT_FALSE(area->RemoveItem(middle));
    EXPECT_EQ(area->GetItemIndex(data[2]), 1);
    // An equal row that is another object is not found.
    EXPECT_EQ(area->GetItemIndex(Any(std::make_shared<Row>(2))), -1);
    EXPECT_FLOAT_EQ(content.Height, 200);
}

TEST_F(QRWScrollContentTest, InsertingPlacesTheItemAndShiftsTheRest) {
    auto area = BoundList(2);
    QRWScrollContent& content = *area->Content();
    const Any first = Any(std::make_shared<Row>(9));
    area->InsertItem(0, first);
    EXPECT_EQ(area->GetItemIndex(first), 0);
    EXPECT_FLOAT_EQ(content.Item(2).OffsetY, 200);
    EXPECT_EQ(content.Item(1).PreviousItem, &content.Item(0));
    // The list holds three items by now, so 4 lies past the end. The refused call must leave the
    // count at 3.
    EXPECT_THROW(area->InsertItem(4, first), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(content.ItemsCount(), 3);
}

TEST_F(QRWScrollContentTest, AMultiLineListFillsRowsAcrossTheZone) {
    RegisterWindow(Box("Cell", {Leaf("cell", 0, 0, 100, 50)}, 100, 50));
    RegisterWindow(Box("Wide", {Leaf("wide", 0, 0, 400, 50)}, 400, 50));
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Cell");
    info->AddTemplate(Framework::TypeOf<SpecialRow>(), "Wide");
    info->IsMultiLine = true;
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    std::vector<Any> rows = Rows(4);
    // The pointer is typed as Row, yet the Wide template is picked, since templates go by the type
    // of the object itself. The order becomes cell, wide, cell, cell, cell.
    rows.insert(rows.begin() + 1, Any(std::shared_ptr<Row>(std::make_shared<SpecialRow>())));
    area->BindData(Any(rows), info);
    QRWScrollContent& content = *area->Content();
    // Row 0: cell 0; row 1: the wide item alone (wider than the zone); row 2: cells 1 to 3.
    struct Expected {
        float x, y;
        int line;
    };
    const std::vector<Expected> expected{{0, 0, 0}, {0, 50, 1}, {0, 100, 2}, {100, 100, 2}, {200, 100, 2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(content.Item(i).OffsetX, expected[static_cast<std::size_t>(i)].x);
        EXPECT_FLOAT_EQ(content.Item(i).OffsetY, expected[static_cast<std::size_t>(i)].y);
        EXPECT_EQ(content.Item(i).Line, expected[static_cast<std::size_t>(i)].line);
    }
    ASSERT_EQ(content.Lines().size(), 3u);
    EXPECT_EQ(content.Lines()[2].ItemCount, 3);
    EXPECT_EQ(content.Lines()[2].FirstItem, 2);
    // The width is that of the zone, although one item is 400 wide; the height is three lines of
    // 50.
    EXPECT_FLOAT_EQ(content.Width, 300);
    EXPECT_FLOAT_EQ(content.Height, 150);
    // A fourth cell in the last row starts a new one.
    area->AddItem(Any(std::make_shared<Row>(7)));
    EXPECT_FLOAT_EQ(content.Item(5).OffsetX, 0);
    EXPECT_FLOAT_EQ(content.Item(5).OffsetY, 150);
    EXPECT_FLOAT_EQ(content.Height, 200);
}

TEST_F(QRWScrollContentTest, ADatumWithoutTemplateTakesNoRoomAndIsNeverShown) {
    auto area = BoundList(2);
    QRWScrollContent& content = *area->Content();
    area->InsertItem(1, Any(std::make_shared<Note>()));
    EXPECT_FALSE(content.Item(1).Window().has_value());
    EXPECT_FLOAT_EQ(content.Item(1).Width(), 0);
    EXPECT_FLOAT_EQ(content.Item(2).OffsetY, 100);
    EXPECT_FLOAT_EQ(content.Height, 200);
    // An item without a window may stand in the visible list, as long as no element has been made
    // for it.
    for (const QRWScrollItem* item : content.VisibleItems()) EXPECT_TRUE(item->Window() || !item->Element);
    EXPECT_EQ(content.Item(1).Element, nullptr);
}

TEST_F(QRWScrollContentTest, ItemsAddedBeforeAnyBindingAreKeptWithoutTemplate) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    area->AddItem(Any(std::make_shared<Row>(1)));
    // This call uses the overload that takes a list. Without settings both data still count as
    // items, with height 0.
    area->AddItem(std::vector<Any>{Any(std::make_shared<Row>(2))});
    EXPECT_EQ(area->Content()->ItemsCount(), 2);
    EXPECT_FLOAT_EQ(area->Content()->Item(1).Height(), 0);
    EXPECT_TRUE(area->Content()->VisibleItems().size() <= 2u);
}

TEST_F(QRWScrollContentTest, TheZoneStretchesAlongTheAxisAroundTheView) {
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Row");
    info->DetectZoneScale = 2;
    auto area = Build(AreaModel(300, 400, QRWScrollMovement::Vertical));
    area->BindData(Any(Rows(10)), info);
    const Framework::Geometry::Rect zone = area->Content()->PanelBounds();
    EXPECT_FLOAT_EQ(zone.x(), 0);
    // Scale 2 turns the view's 400 into 800, and the extra 400 is split evenly, so the zone runs
    // from -200 to 600. The width, across the movement, stays 300.
    EXPECT_FLOAT_EQ(zone.y(), -200);
    EXPECT_FLOAT_EQ(zone.width(), 300);
    EXPECT_FLOAT_EQ(zone.height(), 800);
}

TEST_F(QRWScrollContentTest, ThePositionRatioRunsFromTheStartToTheEnd) {
    auto area = BoundList(10);
    EXPECT_FLOAT_EQ(area->PositionRatio(), 0);
    // The content is 1000 high and the view 300, so the range is 700: moving by 700 gives 1, and
    // going back by 350 leaves 350 / 700 = 0.5.
    area->ScrollView()->MoveRelative({0, 700, 0});  // the view slides to the last 300 units
    area->Content()->UpdateContent();
    EXPECT_FLOAT_EQ(area->PositionRatio(), 1);
    area->ScrollView()->MoveRelative({0, -350, 0});
    area->Content()->UpdateContent();
    EXPECT_FLOAT_EQ(area->PositionRatio(), 0.5f);
}

}  // namespace
}  // namespace ScrollTesting
