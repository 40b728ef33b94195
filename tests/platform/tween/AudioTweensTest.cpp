// Tweens of an audio source's volume: the start read at the first update, the end and its
// completion callback, a kill of the source's tweens, and a source destroyed meanwhile.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;

namespace {

class AudioTweensTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        // The base sets the engine up first, since the audio source is then made inside it.
        EngineTest::SetUp();
        source = Make<Engine::AudioSource>("speaker");
    }
    Engine::AudioSource* source = nullptr;
};

TEST_F(AudioTweensTest, AFadeGoesFromTheVolumeAtItsFirstUpdateToItsEndThenCompletes) {
    int completions = 0;
    TweenerPtr fade = AudioTweens::Fade(*source, 0.2f, 1);
    fade->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Fade sets the source as the tween's target by itself; killing by source relies on this.
    EXPECT_EQ(fade->Target(), source);
    source->SetVolume(0.6f);  // before the first update: the fade starts here
    Step();
    // A step is a quarter of a second, so the one-second fade from 0.6 to 0.2 drops 0.1 per step:
    // 0.5, then 0.3 after two more, then 0.2.
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    Steps(2);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    EXPECT_TRUE(fade->IsComplete());
    EXPECT_EQ(completions, 1);
    // Steps past the end must not call the completion callback again.
    Steps(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioTweensTest, KillingTheSourcesTweensLeavesTheVolumeWhereItStandsWithoutCompleting) {
    bool completed = false;
    TweenerPtr fade = AudioTweens::Fade(*source, 0, 1);
    fade->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Steps(2);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // Returns how many tweens were stopped. The volume stays at 0.5, halfway from 1 to 0, instead
    // of jumping to the end value.
    EXPECT_EQ(Tweens::Kill(source), 1u);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    Steps(4);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade->IsActive());
}

TEST_F(AudioTweensTest, AFadeOfASourceDestroyedMeanwhileRunsOutHarmlessly) {
    bool completed = false;
    AudioTweens::Fade(*source, 0, 1)->OnComplete([&] { completed = true; });
    Step();
    // The source goes away after one of four steps. The fade keeps its timing without it, still
    // completes, and then leaves the list of active tweens.
    Engine::Object::Destroy(source->gameObject());
    Steps(4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
