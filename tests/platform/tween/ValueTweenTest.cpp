// Value tweens by getter and setter (float, 2D and 3D vectors), the eases, and completion
// handlers added after the one a tween has, and an ease changed while a tween runs.

#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;
using EngineTests::Note;
using EngineTests::Trace;

namespace {

// Adds nothing to the engine fixture except a suite name of its own.
class ValueTweenTest : public EngineTests::EngineTest {};

TEST_F(ValueTweenTest, TheStartIsReadOnTheFirstUpdate) {
    float value = 5;
    // This form reads its start through a getter, unlike the one that is given both start and end
    // as numbers.
    TweenerPtr tween = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 20.0f, 1.0f, Ease::Linear);
    value = 10;  // changed before the first update: the tween starts from here
    Step(0.5);
    // Halfway from 10 to 20. A start read when the tween was made would give 12.5.
    EXPECT_FLOAT_EQ(value, 15);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ValueTweenTest, VectorsMoveOnEveryComponentWithTheGivenEase) {
    Engine::Vector2 flat{0, 10};
    Engine::Vector3 deep{1, 1, 1};
    Tweens::To([&] { return flat; }, [&](const Engine::Vector2& v) { flat = v; }, Engine::Vector2{10, 0}, 1.0f,
               Ease::OutQuad);
    Tweens::To([&] { return deep; }, [&](const Engine::Vector3& v) { deep = v; }, Engine::Vector3{3, 5, -1}, 1.0f);
    Step(0.5);
    // The ease at half time is 0.75, so x rises from 0 to 7.5 while y falls from 10 to 2.5 and
    // deep.y goes from 1 to 4.
    const float e = Evaluate(Ease::OutQuad, 0.5f);
    EXPECT_FLOAT_EQ(flat.x, 10 * e);
    EXPECT_FLOAT_EQ(flat.y, 10 - 10 * e);
    // The default ease is OutQuad.
    EXPECT_FLOAT_EQ(deep.y, 1 + 4 * e);
    Step(0.5);
    EXPECT_EQ(deep, (Engine::Vector3{3, 5, -1}));
    EXPECT_EQ(flat, (Engine::Vector2{10, 0}));
}

TEST_F(ValueTweenTest, EasesRunFromZeroToOneAndOutBackOvershoots) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutElastic, Ease::OutBack, Ease::OutSine}) {
        // Checked with a small tolerance, since an ease computed with powers or sines may miss 0
        // or 1 by a rounding error.
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // The sine of a third of a quarter turn, 30 degrees, is one half.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutSine, 1.0f / 3), 0.5f);
    float highest = 0;
    // Samples the curve in steps of a hundredth; the peak is expected to lie about a tenth above
    // the end value.
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(highest, 1.15f);
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

// The curve has three equal parts: up to the end, back to the start and up again. At 1/6 it is
// halfway up, at 1/3 at the top and at 2/3 back at 0.
TEST_F(ValueTweenTest, FlashReachesTheEndFallsBackToTheStartAndEndsAtTheEnd) {
    const struct {
        float t;
        float share;
    } cases[] = {{0, 0}, {1.0f / 6, 0.5f}, {1.0f / 3, 1}, {0.5f, 0.5f}, {2.0f / 3, 0}, {5.0f / 6, 0.5f}, {1, 1}};
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(Ease::Flash, c.t), c.share, 1e-5) << c.t;
    float value = 0;
    // 1.5 s long, so each 0.5 s step below lands on one of the turning points.
    TweenerPtr tween = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.5f, Ease::Flash);
    Step(0.5);
    EXPECT_NEAR(value, 10, 1e-4);
    Step(0.5);
    EXPECT_NEAR(value, 0, 1e-4);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ValueTweenTest, AnAddedCompletionHandlerRunsAfterTheOneItHas) {
    TweenerPtr tween = Tweens::To(0, 1, 0.5f, [](float) {});
    // Added while the tween has no handler yet, then dropped by the OnComplete below. Had it been
    // kept, the trace would have a fourth entry.
    tween->AddOnComplete([] { Note("second"); });
    // Replacing keeps working and clears what was there.
    tween->OnComplete([] { Note("first"); });
    tween->AddOnComplete([] { Note("second"); });
    tween->AddOnComplete([] { Note("third"); });
    Step(0.5);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.first", "1.second", "1.third"}));
}

TEST_F(ValueTweenTest, AFloatTweenTakesTheGivenEase) {
    float value = 0;
    Tweens::To(0, 1, 1.0f, [&](float v) { value = v; }, Ease::OutBack);
    Step(0.5);
    // The default ease would give 0.75 here, so the ease passed in is really used.
    EXPECT_FLOAT_EQ(value, Evaluate(Ease::OutBack, 0.5f));
}

TEST_F(ValueTweenTest, AnEaseSetOnARunningTweenShapesItsNextUpdates) {
    float a = 0, b = 0;
    TweenerPtr byValue = Tweens::To(0, 1, 1.0f, [&](float v) { a = v; });
    TweenerPtr byAccess = Tweens::To([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(a, Evaluate(Ease::OutQuad, 0.25f));
    // SetEase returns the tween itself, which is what allows calls to be chained. Both kinds of
    // value tween are changed after their first update.
    for (const TweenerPtr& tween : {byValue, byAccess}) EXPECT_EQ(&tween->SetEase(Ease::OutBack), tween.get());
    Step(0.25);
    // The new curve is taken at the whole elapsed share, 0.5, from the original start value. The
    // tween neither begins again nor blends from the value it had reached.
    EXPECT_FLOAT_EQ(a, Evaluate(Ease::OutBack, 0.5f));
    EXPECT_FLOAT_EQ(b, Evaluate(Ease::OutBack, 0.5f));
    // A delayed call has no curve: the call is taken and nothing changes.
    TweenerPtr call = Tweens::DelayedCall(0.25f, [] { Note("call"); });
    call->SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"3.call"}));
}

TEST_F(ValueTweenTest, AnEaseAndADelaySetOnTheMadeTweenApply) {
    float value = 0;
    Engine::Vector3 deep;
    TweenerPtr tween = Tweens::To(0, 1, 1.0f, [&](float v) { value = v; });
    // Set before the first update. The delay comes before the tween's own 1 s and is not part of
    // it.
    tween->SetEase(Ease::OutSine).SetDelay(0.5f);
    Tweens::To([&] { return deep; }, [&](const Engine::Vector3& v) { deep = v; }, Engine::Vector3{4, 0, 0}, 1.0f)
        ->SetEase(Ease::Linear);
    Step(0.5);
    // The delay has just run out here and the value is still 0, while the tween without a delay is
    // halfway to 4.
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(deep.x, 2);
    Step(0.5);
    // 1.0 s have passed, of which 0.5 s count for the tween.
    EXPECT_FLOAT_EQ(value, Evaluate(Ease::OutSine, 0.5f));
    EXPECT_EQ(tween->GetEase(), Ease::OutSine);
}

}  // namespace
