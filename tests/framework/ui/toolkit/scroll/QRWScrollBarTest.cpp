// The scroll bar: its fill direction from the record or from code, the thumb's colour with
// the element's opacity, the template's colour kept without one, clones, and the scroll area
// that links a bar by id.

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace ScrollTesting {
namespace {

// Builds scroll bars from 20 x 300 records and checks how the fill direction and the thumb's
// colour travel from the record, or from a field set in code, to the widget. The direction and
// colour tests build a bar with one Update, change it and call Update again before they read the
// widget. The clone test reads its copy straight away, and the last test puts a bar into a window
// beside a scroll area.
std::shared_ptr<QRWScrollBarModel> BarModel(QRWScrollBarDirection direction, std::optional<std::string> color = {}) {
    auto m = std::make_shared<QRWScrollBarModel>();
    m->Id = "bar", m->Width = 20, m->Height = 300;
    m->Direction = direction;
    m->ScrollIndicatorColor = std::move(color);
    return m;
}

class QRWScrollBarTest : public ScrollFixture {
protected:
    std::shared_ptr<QRWScrollBar> Bar(const std::shared_ptr<QRWScrollBarModel>& model) {
        auto bar = std::dynamic_pointer_cast<QRWScrollBar>(QRWFactory::Create(model));
        bar->Update();
        return bar;
    }
};

TEST_F(QRWScrollBarTest, TheDirectionSetsTheFillByName) {
    struct Case {
        QRWScrollBarDirection direction;
        Widgets::FillDirection fill;
    };
    for (const Case c : {Case{QRWScrollBarDirection::LeftToRight, Widgets::FillDirection::LeftToRight},
                         Case{QRWScrollBarDirection::BottomToTop, Widgets::FillDirection::BottomToTop},
                         Case{QRWScrollBarDirection::TopToBottom, Widgets::FillDirection::TopToBottom},
                         Case{QRWScrollBarDirection::RightToLeft, Widgets::FillDirection::RightToLeft},
                         Case{static_cast<QRWScrollBarDirection>(7), Widgets::FillDirection::LeftToRight}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // The bar starts as RightToLeft, so the LeftToRight expected for the first case and for
        // the value 7, which falls back to it, cannot be left over from the build.
        auto bar = Bar(BarModel(QRWScrollBarDirection::RightToLeft));
        bar->Direction = c.direction;
        bar->Update();
        ASSERT_NE(bar->ScrollBarComponent(), nullptr);
        EXPECT_EQ(bar->ScrollBarComponent()->fillDirection(), c.fill);
    }
    EXPECT_EQ(Bar(BarModel(QRWScrollBarDirection::BottomToTop))->ScrollBarComponent()->fillDirection(),
              Widgets::FillDirection::BottomToTop);
}

TEST_F(QRWScrollBarTest, TheThumbTakesTheColourWithTheOpacityOrKeepsTheTemplatesOne) {
    auto bar = Bar(BarModel(QRWScrollBarDirection::LeftToRight, "FF0000"));
    ASSERT_NE(bar->Foreground(), nullptr);
    EXPECT_EQ(bar->ScrollBarComponent()->foregroundWidget(), bar->Foreground());
    // The opacity becomes the alpha: FF0000 at 0.5 reads as 1, 0, 0, 0.5 once Update has run
    // again.
    bar->SetOpacity(0.5f);
    bar->Update();
    const Engine::Color red = bar->Foreground()->color();
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    EXPECT_FLOAT_EQ(red.b, 0);
    EXPECT_FLOAT_EQ(red.a, 0.5f);

    auto plain = Bar(BarModel(QRWScrollBarDirection::LeftToRight, ""));
    // A colour set by hand on the thumb must outlast the next Update, so green still reads 0.4.
    plain->Foreground()->SetColor({0.2f, 0.4f, 0.6f, 1});
    plain->Update();
    EXPECT_FLOAT_EQ(plain->Foreground()->color().g, 0.4f);
}

TEST_F(QRWScrollBarTest, AClonedBarKeepsDirectionAndColourAndOnlyBarsCloneIntoBars) {
    auto bar = Bar(BarModel(QRWScrollBarDirection::TopToBottom, "#00FF00"));
    auto copy = std::dynamic_pointer_cast<QRWScrollBar>(bar->Clone());
    ASSERT_NE(copy, nullptr);
    // No Update has run on the copy, so both values must come from Clone itself.
    EXPECT_EQ(copy->Direction, QRWScrollBarDirection::TopToBottom);
    EXPECT_EQ(copy->ScrollIndicatorColor, "#00FF00");
    EXPECT_NE(copy->Foreground(), bar->Foreground());

    auto label = QRWElement::Make<QRWLabel>(nullptr, nullptr, nullptr);
    try {
        // The third argument is the element to copy from. A label there must throw; if nothing is
        // thrown, FAIL reports it.
        QRWElement::Make<QRWScrollBar>(nullptr, nullptr, label.get());
        FAIL() << "a label was cloned into a scroll bar";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Invalid argument, element is not a QRWScrollBar");
    }
}

TEST_F(QRWScrollBarTest, AnAreaLinksTheBarsItNamesToItsScrollView) {
    auto model = AreaModel(300, 300, QRWScrollMovement::Vertical, {Leaf("tall", 0, 0, 300, 1200)});
    model->ScrollVerticalId = "bar";
    model->ScrollHorizontalId = "missing";
    window = ElementTesting::Window(Box("w"));
    // The bar joins the window before the area, so its id can be found when the area is updated.
    // No element carries the other id, which leaves the horizontal link null.
    auto bar = std::dynamic_pointer_cast<QRWScrollBar>(window->AddChild(BarModel(QRWScrollBarDirection::TopToBottom)));
    auto area = std::dynamic_pointer_cast<QRWScrollArea>(window->AddChild(model));
    area->Update();
    EXPECT_EQ(area->ScrollView()->verticalScrollBar(), bar->ScrollBarComponent());
    EXPECT_EQ(area->ScrollView()->horizontalScrollBar(), nullptr);
    // The view shows 300 of 1200 units, so the thumb covers 300 / 1200 = 0.25 of the bar.
    EXPECT_FLOAT_EQ(bar->ScrollBarComponent()->barSize(), 0.25f);
}

}  // namespace
}  // namespace ScrollTesting
