// The audio source as recorded: clip, volume and priority within their ranges, playing, and
// copies that start stopped with every setting; the delayed start and what stops it, the play
// position kept by a pause and rewound by a stop, the playback clock and play at creation;
// the mixers' exposed parameters and the listener search.

#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {
// Takes audio sources through their life on the engine fixture: a test makes a source, changes it,
// lets game time run with Step or Steps, and reads back whether it plays, where it stands and how
// often it has started. A Step without an argument is a quarter of a second, and the expected
// positions and frame counts rest on that. Copies are made from a source's game object, so they
// show which state travels with it and which does not. The last test leaves sources aside and
// looks at mixers and listeners.
class AudioSourceTest : public EngineTests::EngineTest {};
}  // namespace

TEST_F(AudioSourceTest, RecordsClipVolumePriorityAndPlayingWithinTheirRanges) {
    auto* source = Make<AudioSource>("speaker");
    EXPECT_EQ(source->priority(), 128);
    EXPECT_EQ(source->volume(), 1.0f);
    auto* clip = AssetObject::Create<AudioClip>(std::vector<std::uint8_t>{1, 2});
    source->SetClip(clip);
    // Priorities are held to 0 to 256, so -5 is raised to 0 and 300 lowered to 256. The 300 comes
    // last, which is why the copy further down is expected to carry 256.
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
    // 0.25 differs from the default of 1, so the copy made below cannot pass the volume check by
    // default alone.
    source->SetVolume(0.25f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 1);

    // The original is playing at this point, so a stopped copy shows that playing is not taken
    // over. The clip is shared: the copy points to the same asset.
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
        // The two steps add up to exactly 0.5 s, so the start is due in the very frame that
        // reaches the delay, not in the one after.
        Step(0.25);
        EXPECT_EQ(source->isPlaying(), c.plays) << c.what << ": its time has come";
        EXPECT_EQ(source->playCount(), c.plays ? 1 : 0) << c.what;
        // Another second must neither revive a cancelled start nor end a running one. These
        // sources have no clip, so there is no length that could run out.
        Steps(4);
        EXPECT_EQ(source->isPlaying(), c.plays) << c.what << ": later";
    }
    // The delay counts scaled time: at scale 0 four steps add nothing to it, and back at scale 1 a
    // single step of 0.125 s covers all of it.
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
    // The position stands at 0.75 here. The first step only completes the delay and adds nothing
    // to the position; the second one takes it to 1.0.
    source->PlayDelayed(0.25f);
    Step();
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FLOAT_EQ(source->time(), 1.0f) << "a delayed play also goes on after a pause";
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Pausing a stopped source must leave nothing to resume, so one step after the next Play gives
    // 0.25.
    source->Pause();
    source->Play();
    Step();
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "Play after Stop starts over, a pause of a stopped source too";
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "Play of a playing source starts over";
    // The five starts are the first Play, the Play after the pause, the delayed one, the Play
    // after the stop and the Play while playing. Resuming counts as a start too.
    EXPECT_EQ(source->playCount(), 5);
}

TEST_F(AudioSourceTest, CopiesTakeEverySettingAlong) {
    auto* source = Make<AudioSource>("speaker");
    auto* mixer = AssetObject::Create<AudioMixer>("Mixer");
    AudioMixerGroup* group = mixer->CreateGroup("SFX");
    source->SetPitch(1.25f);
    source->SetMinDistance(2);
    source->SetMaxDistance(40);
    source->SetSpatialBlend(0.3f);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetBypassReverbZones(true);
    source->SetOutputAudioMixerGroup(group);
    source->SetLoop(true);
    auto* copy = Object::Instantiate(source->gameObject())->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(copy->pitch(), 1.25f);
    EXPECT_EQ(copy->minDistance(), 2);
    EXPECT_EQ(copy->maxDistance(), 40);
    EXPECT_FLOAT_EQ(copy->spatialBlend(), 0.3f);
    EXPECT_EQ(copy->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_TRUE(copy->bypassReverbZones());
    // The mixer group is shared and not cloned: the copy holds the same pointer, and the group
    // still belongs to the same mixer.
    EXPECT_EQ(copy->outputAudioMixerGroup(), group);
    EXPECT_EQ(copy->outputAudioMixerGroup()->audioMixer(), mixer);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
}

TEST_F(AudioSourceTest, APlayLastsTheClipsLengthOverItsPitchUnlessItLoopsOrTheLengthIsUnknown) {
    // A play lasts its length divided by its pitch, and the frame that reaches the end already
    // finds the source stopped, so it is not counted. One second at pitch 1 is four frames, three
    // of them ending in play; pitch 2 gives 0.5 s, two frames and a count of 1; pitch 0.5 gives 2
    // s, eight frames and a count of 7. A length of 0 stands for unknown and never ends the play.
    const struct {
        const char* what;
        float length;
        float pitch;
        bool loop;
        int framesPlaying;  // frames of 0.25 s after the play that end with it playing; -1: all 12
    } cases[] = {{"one second", 1, 1, false, 3},
                 {"one second at double pitch", 1, 2, false, 1},
                 {"one second at half pitch", 1, 0.5f, false, 7},
                 {"looping", 1, 1, true, -1},
                 {"unknown length", 0, 1, false, -1}};
    for (const auto& c : cases) {
        auto* source = Make<AudioSource>(c.what);
        source->SetClip(AssetObject::Create<AudioClip>(std::string("clip"), c.length));
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();  // between frames: the next frame's time counts
        int frames = 0;
        // Twelve frames are 3 s, more than the longest finite play of 2 s, so a source that is
        // still playing after them counts as endless, written as -1.
        for (int i = 0; i < 12 && source->isPlaying(); ++i) {
            Step();
            if (source->isPlaying()) ++frames;
        }
        EXPECT_EQ(frames == 12 ? -1 : frames, c.framesPlaying) << c.what;
        if (!source->isPlaying()) {
            EXPECT_EQ(source->time(), 0.0f) << c.what << ": rewound";
        }
        // Three seconds into a clip of one second, the position must still lie below 1.
        if (c.loop) {
            EXPECT_LT(source->time(), c.length) << c.what << ": wrapped round";
        }
    }
    auto* delayed = Make<AudioSource>("delayed");
    delayed->SetClip(AssetObject::Create<AudioClip>(std::string("short"), 0.5f));
    // The clip's half second runs from the delayed start, not from the call: started at 0.5 s,
    // still playing at 0.75 s, over at 1.0 s.
    delayed->PlayDelayed(0.5f);
    Steps(2);
    EXPECT_TRUE(delayed->isPlaying()) << "started after its delay";
    Step();
    EXPECT_TRUE(delayed->isPlaying());
    Step();
    EXPECT_FALSE(delayed->isPlaying()) << "half a second after its start";
}

TEST_F(AudioSourceTest, PlayAtCreationPlaysASourceWithAClipWhenItStartsRunning) {
    auto* clip = AssetObject::Create<AudioClip>(std::string("clip"), 1);
    GameObject* holder = GameObject::CreateTemplate("template");
    auto* templateSource = holder->AddComponent<AudioSource>();
    templateSource->SetClip(clip);
    templateSource->SetPlayOnAwake(true);
    auto* copy = Object::Instantiate(holder)->GetComponent<AudioSource>();
    EXPECT_TRUE(copy->isPlaying()) << "the copy starts running";
    EXPECT_FALSE(templateSource->isPlaying()) << "a template never runs";

    GameObject* idle = GameObject::Create("idle");
    // The object is switched off before the source is added, so the flag is already set when the
    // source first starts running.
    idle->SetActive(false);
    auto* silent = idle->AddComponent<AudioSource>();
    silent->SetPlayOnAwake(true);
    idle->SetActive(true);
    EXPECT_FALSE(silent->isPlaying()) << "no clip";
    silent->SetClip(clip);
    // Switching off and on again gives the source another chance: the activation without a clip
    // did not use it up.
    idle->SetActive(false);
    idle->SetActive(true);
    EXPECT_TRUE(silent->isPlaying());
}

TEST_F(AudioSourceTest, MixersExposeTheirParametersAndListenersAreFoundActiveOrNot) {
    auto* mixer = AssetObject::Create<AudioMixer>("Mixer");
    // The -1 is a marker: a failed GetFloat must leave the caller's variable untouched.
    float value = -1;
    EXPECT_FALSE(mixer->SetFloat("Volume", 3));
    EXPECT_FALSE(mixer->GetFloat("Volume", value));
    EXPECT_EQ(value, -1);
    mixer->ExposeParameter("Volume", 0);
    EXPECT_TRUE(mixer->SetFloat("Volume", -6));
    EXPECT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_EQ(value, -6);
    AudioMixerGroup* group = mixer->CreateGroup("Music");
    EXPECT_EQ(group->name(), "Music");
    // The destruction is carried out during the step. The group outlives its mixer and can still
    // be asked for it, but then answers null.
    Object::Destroy(mixer);
    Step();
    EXPECT_EQ(group->audioMixer(), nullptr);

    EXPECT_EQ(AudioListener::Find(), nullptr);
    GameObject::CreateTemplate("ears template")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Find(), nullptr) << "templates are no scene";
    auto* ears = Make<AudioListener>("ears");
    ears->gameObject()->SetActive(false);
    EXPECT_EQ(AudioListener::Find(), ears);
    // No step follows, so the listener must be passed over as soon as its object is due for
    // destruction.
    Object::Destroy(ears->gameObject());
    EXPECT_EQ(AudioListener::Find(), nullptr) << "its destroy is scheduled";
}
