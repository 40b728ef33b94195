// Progress bars and toggles: the record's value shown at once, the redraw rule of the layout
// pass, the kit's notices reaching the window script until Destroy, copies, and the toggle's
// state and sprite size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/toolkit/widgets/QRWToggle.h"
#include "platform/base/Exception.h"
#include "platform/widgets/Widget.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace ElementTesting;
using Framework::TypeOf;

namespace {

// Prepares script events for bars and the factory entry for toggles, then offers short ways to
// build a bar and to read a variable of its script.
class QRWProgressBarTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // The script handlers in the drag test are reached through the dispatcher, so the bar's
        // class has to be known to it before a bar is built.
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWProgressBar>(), TypeOf<QRWProgressBarModel>(),
                                              TypeOf<QRWContainer>());
        // The factory picks the maker by the record's class. With this entry a toggle record gives
        // a QRWToggle, which the casts in the toggle test rely on.
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<QRWToggle>(m); }, typeid(QRWToggle));
    }

    static std::shared_ptr<QRWProgressBarModel> BarModel(float value, std::string script = "") {
        auto m = std::make_shared<QRWProgressBarModel>();
        m->Id = "bar", m->Width = 300, m->Height = 20;
        m->Value = value;
        m->Script = std::move(script);
        return m;
    }
    static std::shared_ptr<QRWProgressBar> Bar(float value, std::string script = "") {
        return std::dynamic_pointer_cast<QRWProgressBar>(QRWFactory::Create(BarModel(value, std::move(script))));
    }
    template <class T>
    static T Var(const QRWElement& e, const char* name) {
        // Reads the variable from the element's own script, so the bar must have been built with a
        // script that declares it.
        return e.Script()->GetVariable(name)->GetValue().As<T>();
    }

    // Counts both events and keeps the last value each carried.
    static constexpr const char* Listener =
        "int changes = 0; float changed = -1; int releases = 0; float released = -1;"
        "void OnProgressChange(QRWProgressBar sender, float value) { changes = changes + 1; changed = value; }"
        "void OnProgressThumbReleased(QRWProgressBar sender, float value) { releases = releases + 1; released = value; }";
};

TEST_F(QRWProgressBarTest, ARecordsValueShowsOnTheKitsBarBeforeTheFirstPass) {
    auto bar = Bar(0.25f);
    ASSERT_NE(bar->progressBar(), nullptr);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    // The kit's bar already has the value although Update has not been called.
    EXPECT_FLOAT_EQ(bar->progressBar()->value(), 0.25f);
    // Showing the first value must not count as a forced redraw.
    EXPECT_EQ(bar->progressBar()->forcedUpdates(), 0);
    // The template's children are the bar's widgets.
    ASSERT_NE(bar->progressBar()->foregroundWidget(), nullptr);
    ASSERT_NE(bar->progressBar()->backgroundWidget(), nullptr);
    EXPECT_EQ(bar->progressBar()->foregroundWidget()->gameObject()->name(), "Foreground");
    // The widgets must belong to this bar's own scene object, not to the template it was copied
    // from.
    EXPECT_EQ(bar->progressBar()->backgroundWidget()->gameObject()->parent(), bar->SceneObject());
}

TEST_F(QRWProgressBarTest, APassWithoutAValueChangeForcesARedrawAndKeepsTheMiddleValue) {
    struct Case {
        const char* what;
        float middle;
    };
    // The bar's value is 0.5 in both cases, so the middle value is once equal to it and once apart
    // from it.
    const Case cases[] = {{"middle equal to the value", 0.5f}, {"only the middle set", 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bar = Bar(0.5f);
        Widgets::ProgressBar* kit = bar->progressBar();
        bar->SetMiddleValue(c.middle);
        EXPECT_FLOAT_EQ(kit->middleValue(), c.middle);  // at once
        // The counter only ever grows and may have moved before this point, so the test looks at
        // the difference made by one pass.
        const int before = kit->forcedUpdates();
        bar->Update();
        // The pass must neither pull the value towards the middle value nor reset the middle value
        // to the value.
        EXPECT_FLOAT_EQ(kit->value(), 0.5f);
        EXPECT_FLOAT_EQ(kit->middleValue(), c.middle);
        EXPECT_EQ(kit->forcedUpdates() - before, 1);
    }
}

TEST_F(QRWProgressBarTest, AThumbDragRaisesEveryChangeAndOneReleaseWithTheFinalValue) {
    // The script starts its last-seen values at -1, outside the values used here, so an event that
    // never came cannot pass for one carrying 0.
    auto bar = Bar(0, Listener);
    Widgets::ProgressBar* kit = bar->progressBar();
    // From 0 the steps give the changes 0.1, 0.4 and 0.9; the second 0.4 leaves the value as it
    // was.
    for (float v : {0.1f, 0.4f, 0.4f, 0.9f}) kit->DragThumb(v);
    kit->EndDrag();
    EXPECT_EQ(Var<int>(*bar, "changes"), 3);  // the repeated step is no change
    EXPECT_FLOAT_EQ(Var<float>(*bar, "changed"), 0.9f);
    // The release is raised by EndDrag, not by the single steps, and carries the last value
    // reached.
    EXPECT_EQ(Var<int>(*bar, "releases"), 1);
    EXPECT_FLOAT_EQ(Var<float>(*bar, "released"), 0.9f);
    // The drag also writes back to the element, so its value and the kit's stay the same.
    EXPECT_FLOAT_EQ(bar->Value(), 0.9f);
    // Setting the value from code is reported by the kit too.
    bar->SetValue(0.3f);
    // The three changes of the drag plus this one, raised at once without a layout pass.
    EXPECT_EQ(Var<int>(*bar, "changes"), 4);
    EXPECT_FLOAT_EQ(Var<float>(*bar, "changed"), 0.3f);
}

TEST_F(QRWProgressBarTest, AfterDestroyTheKitsBarCallsNothing) {
    auto bar = Bar(0, Listener);
    Widgets::ProgressBar* kit = bar->progressBar();
    // Exactly one handler each: a second subscription would raise every script event twice.
    EXPECT_EQ(kit->changeHandlerCount(), 1u);
    EXPECT_EQ(kit->dragFinishedHandlerCount(), 1u);
    // Held separately, so the script's counters can still be read once the bar is destroyed.
    auto script = bar->Script();
    bar->Destroy();
    // The test does not require the kit's bar to be gone after Destroy; if it is still there, it
    // must have no handlers left, and a drag on it must reach nobody.
    if (Widgets::ProgressBar* still = bar->progressBar()) {
        EXPECT_EQ(still->changeHandlerCount(), 0u);
        EXPECT_EQ(still->dragFinishedHandlerCount(), 0u);
        still->DragThumb(0.5f);
        still->EndDrag();
    }
    // The bar was built with 0 and not moved before Destroy, so any count above 0 would come from
    // the drag afterwards.
    EXPECT_EQ(script->GetVariable("changes")->GetValue().As<int>(), 0);
    EXPECT_EQ(script->GetVariable("releases")->GetValue().As<int>(), 0);
}

TEST_F(QRWProgressBarTest, ColoursAndCopies) {
    auto model = BarModel(0.4f);
    model->ProgressionColor = "#FF0000";
    auto bar = std::dynamic_pointer_cast<QRWProgressBar>(QRWFactory::Create(model));
    // The record's red is opaque, so the element's opacity becomes the alpha after the pass: 1 x
    // 0.5 = 0.5.
    bar->SetOpacity(0.5f);
    bar->Update();
    const Engine::Color fg = bar->ProgressColor();
    EXPECT_FLOAT_EQ(fg.r, 1);
    EXPECT_FLOAT_EQ(fg.g, 0);
    EXPECT_FLOAT_EQ(fg.a, 0.5f);
    bar->SetProgressBackgroundColor({0, 0, 1, 1});
    // The background colour reaches the widget straight from the setter, without another Update.
    EXPECT_FLOAT_EQ(bar->progressBar()->backgroundWidget()->color().b, 1);
    EXPECT_FLOAT_EQ(bar->ProgressBackgroundColor().r, 0);

    auto copy = std::dynamic_pointer_cast<QRWProgressBar>(bar->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Value(), 0.4f);
    EXPECT_FLOAT_EQ(copy->progressBar()->value(), 0.4f);
    EXPECT_EQ(copy->ProgressionColor, "#FF0000");
    // The copy needs widgets of its own; shared ones would make a change to either bar show on
    // both.
    EXPECT_NE(copy->progressBar(), bar->progressBar());
    EXPECT_NE(copy->progressBar()->foregroundWidget(), bar->progressBar()->foregroundWidget());

    auto toggle = QRWElement::Make<QRWToggle>(Leaf("t"));
    try {
        // No record and no parent, only a source element of the wrong class, which the constructor
        // has to refuse.
        QRWElement::Make<QRWProgressBar>(nullptr, nullptr, toggle.get());
        ADD_FAILURE() << "a toggle was copied into a progress bar";
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid argument, element is not a QRWProgressBar");
    }
    try {
        // The same check the other way round; each class names itself in the message.
        QRWElement::Make<QRWToggle>(nullptr, nullptr, bar.get());
        ADD_FAILURE() << "a progress bar was copied into a toggle";
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid argument, element is not a QRWToggle");
    }
}

TEST_F(QRWProgressBarTest, ToggleTwiceReturnsToTheFirstStateAndShowsEachAtOnce) {
    auto model = Leaf("t", 0, 0, 64, 48);
    // Starts as true, so the first Toggle must give false and the second must bring true back.
    model->Active = true;
    auto toggle = std::dynamic_pointer_cast<QRWToggle>(QRWFactory::Create(model));
    ASSERT_NE(toggle, nullptr);
    Widgets::Toggle* kit = toggle->toggleComponent();
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(toggle->Active);
    toggle->Toggle();
    EXPECT_FALSE(toggle->Active);
    // Toggle writes to the kit's widget itself, so no Update is needed before this check.
    EXPECT_FALSE(kit->value());
    toggle->Toggle();
    EXPECT_TRUE(toggle->Active);
    EXPECT_TRUE(kit->value());
    // A plain property shows at the next pass.
    toggle->Active = false;
    EXPECT_TRUE(kit->value());
    toggle->Update();
    EXPECT_FALSE(kit->value());
    // The active-state sprite takes the element's layout size.
    ASSERT_NE(kit->activeSprite(), nullptr);
    EXPECT_EQ(kit->activeSprite()->width(), 64);
    EXPECT_EQ(kit->activeSprite()->height(), 48);
    // Like Active, the width is a plain property, and the sprite follows it only at the next pass.
    toggle->Width = 80;
    toggle->Update();
    EXPECT_EQ(kit->activeSprite()->width(), 80);
    auto copy = std::dynamic_pointer_cast<QRWToggle>(toggle->Clone());
    ASSERT_NE(copy, nullptr);
    // The copy takes the source's present state, not the true its record began with.
    EXPECT_FALSE(copy->Active);
}

}  // namespace
