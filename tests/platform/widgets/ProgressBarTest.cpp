// The kit's progress bar (value notices, drag end, handler keys) and toggle.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Widgets;
using Engine::GameObject;

namespace {

using ProgressBarTest = EngineTests::EngineTest;

// Exercises the progress bar's two handler lists, one for value changes and one for the end of a
// drag, together with the clamping of its values. Adding a handler returns a key, and that key is
// the way to remove it later, even from inside a running notice. The last two tests cover what a
// clone leaves behind and how a toggle shows its value.
TEST_F(ProgressBarTest, ChangeHandlersHearEveryChangeOfTheClampedValueAndNothingElse) {
    auto* bar = GameObject::Create("bar")->AddComponent<ProgressBar>();
    std::vector<float> heard;
    bar->AddOnChange([&] { heard.push_back(bar->value()); });
    // The first 0.5 is heard and its repeat is not. 2 is clamped to 1 and -1 to 0, both changes;
    // the final 0 equals the stored value and stays silent.
    for (float v : {0.5f, 0.5f, 2.0f, -1.0f, 0.0f}) bar->SetValue(v);
    bar->SetMiddleValue(0.7f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(bar->middleValue(), 0.7f);
    bar->SetMiddleValue(3);
    EXPECT_FLOAT_EQ(bar->middleValue(), 1.0f);
}

TEST_F(ProgressBarTest, ADragRaisesEachStepAndOneEndAndRemovedHandlersAreNotCalled) {
    auto* bar = GameObject::Create("bar")->AddComponent<ProgressBar>();
    int changes = 0, ends = 0, second = 0;
    // Declared ahead of both handlers because the first one captures it by reference. It gets its
    // real key before any notice runs.
    ProgressBar::NoticeKey secondKey = 0;
    const auto first = bar->AddOnChange([&] {
        ++changes;
        bar->RemoveOnChange(secondKey);  // removed while the notice runs: not called
    });
    secondKey = bar->AddOnChange([&] { ++second; });
    const auto end = bar->AddOnDragFinished([&] { ++ends; });
    bar->DragThumb(0.1f);
    // On this second notice the first handler removes a key that is already gone, which does
    // nothing.
    bar->DragThumb(0.2f);
    bar->EndDrag();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ends, 1);
    bar->RemoveOnChange(first);
    bar->RemoveOnDragFinished(end);
    bar->RemoveOnDragFinished(12345);  // unknown key: nothing
    // Only the first handler was removed just above; the second had gone during the first drag
    // step.
    EXPECT_EQ(bar->changeHandlerCount(), 0u);
    EXPECT_EQ(bar->dragFinishedHandlerCount(), 0u);
    bar->DragThumb(0.9f);
    bar->EndDrag();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ends, 1);
    bar->ForceUpdate();
    EXPECT_EQ(bar->forcedUpdates(), 1);
}

TEST_F(ProgressBarTest, ACopyKeepsValuesButNeitherHandlersNorWidgets) {
    GameObject* o = GameObject::Create("bar");
    auto* bar = o->AddComponent<ProgressBar>();
    bar->SetForegroundWidget(o->AddComponent<Widget>());
    bar->SetValue(0.25f);
    bar->SetMiddleValue(0.5f);
    bar->AddOnChange([] {});
    auto copy = bar->Clone();
    // The clone is owned by copy, so c is valid only as long as copy lives.
    auto* c = static_cast<ProgressBar*>(copy.get());
    EXPECT_FLOAT_EQ(c->value(), 0.25f);
    EXPECT_FLOAT_EQ(c->middleValue(), 0.5f);
    EXPECT_EQ(c->changeHandlerCount(), 0u);
    EXPECT_EQ(c->foregroundWidget(), nullptr);
}

TEST_F(ProgressBarTest, ATogglesValueShowsOnItsActiveSprite) {
    GameObject* o = GameObject::Create("toggle");
    auto* toggle = o->AddComponent<Toggle>();
    GameObject* check = GameObject::Create("check");
    check->SetParent(o);
    toggle->SetActiveSprite(check->AddComponent<Widget>());
    // Off comes first and on second, so both alpha values are seen to be set whatever the toggle
    // starts with.
    toggle->SetValue(false);
    EXPECT_FLOAT_EQ(toggle->activeSprite()->alpha(), 0.0f);
    toggle->SetValue(true);
    EXPECT_TRUE(toggle->value());
    EXPECT_FLOAT_EQ(toggle->activeSprite()->alpha(), 1.0f);
}

}  // namespace
