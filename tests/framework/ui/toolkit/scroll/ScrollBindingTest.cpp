// Binding data to a scroll area: templates by exact type or through ResolveWindow, lists and
// single data, reused settings, template sizes from the window's first child model, and the
// failures of the settings.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace ScrollTesting {
namespace {

// Binds rows, notes and empty data to scroll areas and checks which template window an item gets,
// how large it becomes and which settings are refused. An item gets its window by the exact type
// of its datum, or from ResolveWindow where that type has no template. The settings object is
// shared with the area, so later bindings may pass null to use it again. Item counts and sizes are
// known straight after binding, while the windows are read after an Update.
class ScrollBindingTest : public ScrollFixture {};

TEST_F(ScrollBindingTest, ThreeDataGiveThreeItemsOfTheTemplatesSizeShownAtTheNextLayoutPass) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    // With no display delay one Update is enough to show the windows, so no frame has to be
    // stepped.
    area->Content()->DisplayDelay = 0;
    area->BindData(Any(Rows(3)), Framework::TypeOf<Row>(), std::optional<std::string>("Row"));
    QRWScrollContent& content = *area->Content();
    EXPECT_TRUE(area->UseOptimisation());
    ASSERT_EQ(content.ItemsCount(), 3);
    EXPECT_EQ(content.Item(2).Window(), "Row");
    EXPECT_FLOAT_EQ(content.Item(2).Height(), 100);
    area->Update();
    EXPECT_EQ(VisibleIndexes(content), (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) ASSERT_NE(content.Item(i).Element, nullptr);
    // The window shows the template model and the datum.
    EXPECT_EQ(content.Item(0).Element->Id(), "Row");
    EXPECT_TRUE(content.Item(1).Element->DataContext.ReferenceEquals(content.Item(1).Data()));
    // The index found for a datum is the place of its window among the content's children, which
    // need not be the item's index.
    EXPECT_EQ(area->GetChildIndex(content.Item(1).Data()), content.IndexOf(content.Item(1).Element.get()));
}

TEST_F(ScrollBindingTest, OneDatumThatIsNotAListIsAListOfOneAndNoneIsAnEmptyList) {
    auto area = BoundList(3);
    // The new data replace the three rows instead of joining them, and null settings fall back on
    // those BoundList passed.
    area->BindData(Any(std::make_shared<Row>(5)), nullptr);
    EXPECT_EQ(area->Content()->ItemsCount(), 1);
    area->BindData(Any(), nullptr);
    EXPECT_EQ(area->Content()->ItemsCount(), 0);
}

TEST_F(ScrollBindingTest, ADerivedTypeNeedsResolveWindowWhichRegistersAWindowOnFirstUse) {
    RegisterWindow(Box("Special", {Leaf("special", 0, 0, 300, 40)}, 300, 40));
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Row");
    const Any special = Any(std::shared_ptr<Row>(std::make_shared<SpecialRow>()));
    auto area = BoundList(0, info);
    // A Row template exists, but the object's type is SpecialRow and the template of its base does
    // not count.
    area->AddItem(special);
    EXPECT_FLOAT_EQ(area->Content()->Item(0).Height(), 0);  // no template: an empty item

    std::string asked;
    // The area holds the same settings object, so a resolver set here takes effect at the next
    // binding though null is passed for the settings.
    info->ResolveWindow = [&asked](const Any& datum) -> std::optional<std::string> {
        asked = datum.Type()->Name();
        return "Special";
    };
    area->BindData(Any(std::vector<Any>{special}), nullptr);
    EXPECT_EQ(asked, "SpecialRow");
    EXPECT_FLOAT_EQ(area->Content()->Item(0).Height(), 40);

    // The same datum was resolved to Special a moment ago. The new answer must win, so the
    // resolver has to be asked again at this binding.
    info->ResolveWindow = [](const Any&) -> std::optional<std::string> { return "Nowhere"; };
    try {
        area->BindData(Any(std::vector<Any>{special}), nullptr);
        FAIL() << "an unknown window was accepted";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.Message()), "Could not load window named 'Nowhere'");
    }
}

TEST_F(ScrollBindingTest, ASecondBindingWithoutSettingsReusesTheFirstOnes) {
    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    const Any first = Any(Rows(2));
    try {
        // The data become the area's context even though the settings are refused, so after the
        // throw the context is set while the list is still empty.
        area->BindData(first, nullptr);
        FAIL() << "a binding without settings was accepted";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.Message()), "Template info cannot be null");
        EXPECT_EQ(error.ParamName(), "info");
    }
    EXPECT_TRUE(area->DataContext.ReferenceEquals(first));  // bound to the area all the same
    EXPECT_EQ(area->Content()->ItemsCount(), 0);

    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Row");
    area->BindData(first, info);
    area->BindData(Any(Rows(4)), nullptr);
    EXPECT_EQ(area->Info(), info);
    EXPECT_EQ(area->Content()->ItemsCount(), 4);
    EXPECT_FLOAT_EQ(area->Content()->Item(3).Height(), 100);
}

TEST_F(ScrollBindingTest, TemplatesComeFromTheFirstChildModelWithTheSpacingAdded) {
    RegisterWindow(Box("Pair", {Leaf("a", 0, 0, 200, 50), Leaf("b", 0, 0, 80, 80)}, 400, 300));
    RegisterWindow(Box("Lone", {}, 120, 30));
    auto info = std::make_shared<ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<Row>(), "Pair");
    info->AddTemplate(Framework::TypeOf<Note>(), "Lone");
    info->BetweenSpace = {0, 10};
    info->Scale = {3, 3};  // carried, not applied
    auto area = BoundList(0, info);
    area->AddItem(std::vector<Any>{Any(std::make_shared<Row>()), Any(std::make_shared<Note>())});
    const QRWScrollContent& content = *area->Content();
    // The size is that of leaf a, not of the 400 x 300 window or of leaf b: 200 wide and 50 + 10
    // spacing = 60 high. With the scale applied the width would be 600.
    EXPECT_FLOAT_EQ(content.Item(0).Width(), 200);
    EXPECT_FLOAT_EQ(content.Item(0).Height(), 60);
    // A window without children is its own template (as the window manager keeps it).
    const std::shared_ptr<QRWElementModel> lone = QRWWindowManager::Instance()->GetRegisteredWindow("Lone");
    // The expected size is read from the registered model with its own scale, and the spacing of
    // 10 is added to the height here too.
    EXPECT_FLOAT_EQ(content.Item(1).Width(), lone->Width * lone->XScale);
    EXPECT_FLOAT_EQ(content.Item(1).Height(), lone->Height * lone->YScale + 10);
    EXPECT_EQ(QRWScrollContent::FindTemplate("Pair")->Id, "a");
    EXPECT_EQ(QRWScrollContent::FindTemplate("Lone")->Id, "Lone");
}

TEST_F(ScrollBindingTest, TheSettingsRefuseMissingAndRepeatedTemplates) {
    ScrollElementInfo info;
    info.AddTemplate(Framework::TypeOf<Row>(), "Row");
    // A type can have one window, so a second entry is refused even though the name differs.
    EXPECT_THROW(info.AddTemplate(Framework::TypeOf<Row>(), "Other"), Base::ArgumentException);
    EXPECT_THROW(info.AddTemplate(static_cast<const Framework::TypeInfo*>(nullptr), "Row"), Base::ArgumentNullException);
    EXPECT_THROW(info.AddTemplate(Framework::TypeOf<Note>(), ""), Base::ArgumentNullException);
    try {
        info.AddTemplate(std::string_view("NoSuchTypeAnywhere"), "Row");
        FAIL();
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.Message()), "Failed to find type NoSuchTypeAnywhere");
    }
    info.AddTemplate(std::string_view("note"), "Row");  // the name, case ignored
    // The refused calls left nothing behind: the two entries are Row and Note.
    EXPECT_EQ(info.WindowsMap().size(), 2u);
    info.ResetTemplate();
    EXPECT_TRUE(info.WindowsMap().empty());

    auto area = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
    EXPECT_THROW(area->BindData(Any(Rows(1)), Framework::TypeOf<Row>(), std::nullopt), Base::ArgumentNullException);
}

}  // namespace
}  // namespace ScrollTesting
