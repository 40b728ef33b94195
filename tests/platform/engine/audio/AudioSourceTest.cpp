// The audio source as recorded: clip, volume and priority within their ranges, playing, and
// copies that start stopped; the delayed start and what stops it, and the play position kept
// by a pause and rewound by a stop.

#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {
class AudioSourceTest : public EngineTests::EngineTest {};
}  // namespace

TEST_F(AudioSourceTest, RecordsClipVolumePriorityAndPlayingWithinTheirRanges) {
    auto* source = Make<AudioSource>("speaker");
    EXPECT_EQ(source->priority(), 128);
    EXPECT_EQ(source->volume(), 1.0f);
    auto* clip = AssetObject::Create<AudioClip>(std::vector<std::uint8_t>{1, 2});
    source->SetClip(clip);
    const struct {
        int priority;
        int expected;
    } priorities[] = {{96, 96}, {-5, 0}, {300, 256}};
    for (const auto& c : priorities) {
        source->SetPriority(c.priority);
        EXPECT_EQ(source->priority(), c.expected) << c.priority;
    }
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(0.25f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 1);

    auto* copy = Object::Instantiate(source->gameObject())->GetComponent<AudioSource>();
    EXPECT_EQ(copy->clip(), clip);
    EXPECT_EQ(copy->volume(), 0.25f);
    EXPECT_EQ(copy->priority(), 256);
    EXPECT_FALSE(copy->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayStartsOnceItsGameTimeHasPassedUnlessStoppedOrPausedBefore) {
    const struct {
        const char* what;
        void (AudioSource::*before)();  // called between the call and its time; none for nullptr
        bool plays;
    } cases[] = {{"left alone", nullptr, true}, {"stopped", &AudioSource::Stop, false}, {"paused", &AudioSource::Pause, false}};
    for (const auto& c : cases) {
        auto* source = Make<AudioSource>(c.what);
        source->PlayDelayed(0.5f);
        EXPECT_FALSE(source->isPlaying()) << c.what;
        Step(0.25);
        EXPECT_FALSE(source->isPlaying()) << c.what << ": halfway";
        if (c.before != nullptr) (source->*c.before)();
        Step(0.25);
        EXPECT_EQ(source->isPlaying(), c.plays) << c.what << ": its time has come";
        EXPECT_EQ(source->playCount(), c.plays ? 1 : 0) << c.what;
        Steps(4);
        EXPECT_EQ(source->isPlaying(), c.plays) << c.what << ": later";
    }
    Engine::Time::SetTimeScale(0);
    auto* frozen = Make<AudioSource>("frozen");
    frozen->PlayDelayed(0.125f);
    Steps(4);
    EXPECT_FALSE(frozen->isPlaying()) << "game time stands still";
    Engine::Time::SetTimeScale(1);
    Step(0.125);
    EXPECT_TRUE(frozen->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlayPositionAndStopRewindsIt) {
    auto* source = Make<AudioSource>("speaker");
    source->Play();
    Steps(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Steps(3);
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "a paused source stands still";
    source->Play();
    Step();
    EXPECT_FLOAT_EQ(source->time(), 0.75f) << "Play after Pause goes on";
    source->Pause();
    source->PlayDelayed(0.25f);
    Step();
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FLOAT_EQ(source->time(), 1.0f) << "a delayed play also goes on after a pause";
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->Pause();
    source->Play();
    Step();
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "Play after Stop starts over, a pause of a stopped source too";
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "Play of a playing source starts over";
    EXPECT_EQ(source->playCount(), 5);
}
