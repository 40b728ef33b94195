// Volume fades: the step fixed at creation, no overshoot, completion one update after the
// target is reached, targets already met, a duration of 0, no frame time, and no source.

#include "framework/app/FadeAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "tests/framework/app/SoundHandleFixture.h"

namespace FadeAnimationTest {

using Framework::FadeAnimation;
using Framework::FadeType;

class FadeAnimationTest : public SoundTesting::SoundHandleTest {};

// The step is (target - from) / duration * frame time, taken from the volume at creation. In the
// first case that is 0.8 / 2 * 0.5 = 0.2, so 0.2 climbs to 1 in four updates and a fifth
// completes. In the second it is 0.12, and 0.26 would fall to 0.14 but is held at 0.2. A duration
// of 0 jumps to the target at once and still needs a second update to complete.
TEST_F(FadeAnimationTest, AFadeStepsLinearlyToItsTargetAndCompletesOnTheUpdateAfter) {
    const struct {
        const char* what;
        FadeType type;
        float from;
        float duration;
        float target;
        double frame;
        std::vector<float> volumes;  // after each update until the one that completes
    } cases[] = {
        {"in", FadeType::In, 0.2f, 2, 1, 0.5, {0.4f, 0.6f, 0.8f, 1, 1}},
        {"out, no overshoot", FadeType::Out, 0.5f, 1, 0.2f, 0.4, {0.38f, 0.26f, 0.2f, 0.2f}},
        {"a duration of 0", FadeType::Out, 0.7f, 0, 0.1f, 0.25, {0.1f, 0.1f}},
        {"in to a volume already passed", FadeType::In, 0.8f, 1, 0.5f, 0.25, {0.8f}},
        {"out to a volume already passed", FadeType::Out, 0.3f, 1, 0.6f, 0.25, {0.3f}},
    };
    for (const auto& c : cases) {
        Engine::AudioSource* source = Source(c.what);
        // The volume has to be set before the fade is built, because the step is worked out from
        // it there.
        source->SetVolume(c.from);
        FadeAnimation fade(c.type, c.duration, c.target, source);
        int raised = 0;
        fade.Finished().Add([&](Framework::ISoundAnimation* sender, const Framework::EventArgs&) {
            EXPECT_EQ(sender, &fade);
            ++raised;
        });
        // A single frame sets the frame time that all the updates below reuse, so they advance by
        // equal steps.
        Frame(c.frame);
        for (std::size_t i = 0; i < c.volumes.size(); ++i) {
            EXPECT_FALSE(fade.IsFinished()) << c.what << " update " << i;
            fade.Update();
            EXPECT_NEAR(source->volume(), c.volumes[i], 1e-6) << c.what << " update " << i;
        }
        EXPECT_TRUE(fade.IsFinished()) << c.what;
        // An update after completion must not raise the event again.
        fade.Update();
        EXPECT_EQ(raised, 1) << c.what;
    }
}

TEST_F(FadeAnimationTest, NoFrameTimeMovesNothingAndAFadeWithoutASourceCompletesAtOnce) {
    Engine::AudioSource* source = Source();
    source->SetVolume(0.5f);
    // Even a duration of 0 waits for frame time: at scale 0 the volume stays at 0.5, and the first
    // update with time jumps to 1.
    FadeAnimation sudden(FadeType::In, 0, 1, source);
    Engine::Time::SetTimeScale(0);
    Frame();
    sudden.Update();
    EXPECT_EQ(source->volume(), 0.5f) << "the time scale is 0";
    EXPECT_FALSE(sudden.IsFinished());
    Engine::Time::SetTimeScale(1);
    Frame();
    sudden.Update();
    EXPECT_EQ(source->volume(), 1.0f);

    FadeAnimation without(FadeType::Out, 1, 0, nullptr);
    int raised = 0;
    without.Finished().Add([&](Framework::ISoundAnimation*, const Framework::EventArgs&) { ++raised; });
    without.Update();
    EXPECT_TRUE(without.IsFinished());
    EXPECT_EQ(raised, 1);

    FadeAnimation orphan(FadeType::Out, 1, 0, source);
    // A frame runs between the destruction and the update, so the fade meets a source that is
    // already gone and ends instead of using it.
    Engine::Object::Destroy(source->gameObject());
    Frame();
    orphan.Update();
    EXPECT_TRUE(orphan.IsFinished()) << "its source is gone";
}

}  // namespace FadeAnimationTest
