// The clip-list engine: registration and the bank by name (a name used twice is logged and
// skipped), the clip choice, the distance test, the pool's last idle source and its growth,
// the source's settings and delay, following emitters, and the volumes on the mixers.

#include "framework/app/sound/SoundManagerEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "framework/app/SoundManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioMixer.h"
#include "tests/framework/app/sound/ClipListEngineFixture.h"

namespace SoundManagerEngineTest {

using Framework::AudioClipList;
using Framework::SoundManager;
using Framework::SoundManagerEngine;

// Plays lists of clips on a SoundManagerEngine made by the fixture's MakeEngine from a bank and a
// pool size. Play picks a clip from the named list, tests the distance to the listener, takes an
// idle source and sets it up from the list; SourceOf then gives the audio source behind the
// returned sound for inspection. Frames of 0.25 seconds let clips end, delays run out and sources
// catch up with what they follow. Settings such as mixer groups are assigned after creation, so
// these tests also rely on the engine reading them when they are needed.
class SoundManagerEngineTest : public SoundTesting::ClipListEngineTest {};

// Runs its hook in its update (after the updates of the objects made before it).
class SoundEngineMover : public Engine::Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The hook may be empty, before it is set or once it has been cleared; calling an empty
        // std::function would throw.
        if (onUpdate) onUpdate();
    }
};

TEST_F(SoundManagerEngineTest, ItRegistersAtCreationAndPlaysItsListsByNameThroughTheSoundManager) {
    // The second list has no clips at all. Its name is in the bank, yet playing it gives null just
    // like a name that is not there.
    std::vector<AudioClipList> bank = {List("shot"), List("empty", 0)};
    SoundManagerEngine* engine = MakeEngine(bank, 3);
    // MakeEngine alone is enough for this: no Instantiate call comes before it, so the engine adds
    // itself to the sound manager.
    EXPECT_EQ(SoundManager::interfaces().back().get(), engine);
    EXPECT_EQ(engine->SFXPool.size(), 3u);
    for (const Framework::AudioFollower& follower : engine->SFXPool)
        EXPECT_EQ(follower.audio.Get()->gameObject()->parent(), engine->gameObject());
    EXPECT_TRUE(engine->HasSoundId("shot"));
    EXPECT_FALSE(engine->HasSoundId("nothing"));

    auto sound = SoundManager::Instance()->Play("shot", Engine::Vector3(1, 0, 0));
    ASSERT_NE(SourceOf(sound), nullptr);
    EXPECT_EQ(sound->owner, engine);
    EXPECT_EQ(SourceOf(sound)->clip(), engine->GetAudioClips()[0].list[0].Get());
    EXPECT_EQ(SoundManager::Instance()->Play("empty", Engine::Vector3(1, 0, 0)), nullptr) << "an empty list";
    EXPECT_EQ(SoundManager::Instance()->Play("nothing"), nullptr);

    Engine::Object::Destroy(listener->gameObject());
    // The play is tried after a frame, when the listener is really gone. A listener that does not
    // exist blocks the play, unlike one that is merely inactive.
    Frame();
    EXPECT_EQ(SoundManager::Instance()->Play("shot", Engine::Vector3(1, 0, 0)), nullptr) << "no listener";

    Engine::Object::Destroy(engine->gameObject());
    Frame();
    // The pointer is only compared here, since the engine has been destroyed with its object.
    for (const auto& registered : SoundManager::interfaces()) EXPECT_NE(registered.get(), engine) << "gone with its object";
}

TEST_F(SoundManagerEngineTest, ANameUsedTwiceIsLoggedAndTheLaterListLeftOutWhileTheRestIsBuilt) {
    AudioClipList first = List("twice", 1);
    AudioClipList second = List("twice", 2);
    // The lists hold one and two clips, so the size found under the shared name tells which of
    // them was kept. The third list shows that building goes on after the duplicate.
    SoundManagerEngine* engine = MakeEngine({first, second, List("after")}, 2);
    EXPECT_EQ(LoggedWith("twice"), 1);
    EXPECT_EQ(engine->audios.size(), 2u);
    EXPECT_EQ(engine->audios.at("twice")->list.size(), 1u) << "the first list keeps the name";
    EXPECT_TRUE(engine->HasSoundId("after"));
    EXPECT_EQ(engine->SFXPool.size(), 2u) << "the pool is made as usual";
    EXPECT_NE(SourceOf(engine->Play("after", true, Engine::Vector3(1, 0, 0), 0)), nullptr);
}

TEST_F(SoundManagerEngineTest, TheChoiceNeverRepeatsAClipAvoidsClipZeroFirstAndAdvancesEvenWhenTooFar) {
    // Forty sources are enough for the 36 successful plays of this test, so the pool has no need
    // to grow while no frame passes.
    SoundManagerEngine* engine = MakeEngine({List("three", 3), List("one", 1)}, 40);
    // A reference to the engine's own list, so that lastIndex shows the choice of the latest play.
    AudioClipList& three = *engine->audios.at("three");
    // Starting from 0 makes the first pass demand a clip other than clip 0; after that, each
    // choice must differ from the one before it.
    int previous = 0;
    for (int i = 0; i < 30; ++i) {
        auto sound = engine->Play("three", true, Engine::Vector3(1, 0, 0), 0);
        const int index = ClipIndex(three, SourceOf(sound));
        EXPECT_NE(index, previous) << "play " << i;
        EXPECT_EQ(index, three.lastIndex());
        previous = index;
    }
    const AudioClipList& one = *engine->audios.at("one");
    // With a single clip there is nothing else to choose, so the rule against repeating gives way
    // and index 0 comes up each time.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ClipIndex(one, SourceOf(engine->Play("one", true, Engine::Vector3(1, 0, 0), 0))), 0);

    // Beyond the list's range (100) of an active listener: nothing plays, the choice moves on.
    const int before = three.lastIndex();
    // The distance is tested after the clip has been chosen, which is why the index moves although
    // 150 lies beyond the range of 100 and nothing plays.
    EXPECT_EQ(engine->Play("three", true, Engine::Vector3(150, 0, 0), 0), nullptr);
    EXPECT_NE(three.lastIndex(), before);
    listener->gameObject()->SetActive(false);
    EXPECT_NE(engine->Play("three", true, Engine::Vector3(150, 0, 0), 0), nullptr) << "an inactive listener hears all";
}

TEST_F(SoundManagerEngineTest, APlayTakesTheLastIdleSourceAndABusyPoolGrowsByOneAndNeverShrinks) {
    SoundManagerEngine* engine = MakeEngine({List("shot", 1, 0.5f)}, 3);
    std::vector<Engine::AudioSource*> pool;
    // The sources are noted in pool order before any play, so the picks below can be told by their
    // place: 2, 1, 0 and then the new one at 3.
    for (const Framework::AudioFollower& follower : engine->SFXPool) pool.push_back(follower.audio.Get());
    const Engine::Vector3 near(1, 0, 0);
    EXPECT_EQ(SourceOf(engine->Play("shot", true, near, 0)), pool[2]);
    EXPECT_EQ(SourceOf(engine->Play("shot", true, near, 0)), pool[1]);
    EXPECT_EQ(SourceOf(engine->Play("shot", true, near, 0)), pool[0]);
    Engine::AudioSource* grown = SourceOf(engine->Play("shot", true, near, 0));
    ASSERT_EQ(engine->SFXPool.size(), 4u);
    EXPECT_EQ(grown, engine->SFXPool[3].audio.Get());
    EXPECT_EQ(grown->gameObject()->name(), "Pooled source");
    EXPECT_EQ(grown->gameObject()->parent(), engine->gameObject());
    // A source that played on waking would start by itself when it is made, before the engine has
    // set it up.
    EXPECT_FALSE(grown->playOnAwake());

    // Two frames of 0.25 seconds are enough for the clips to end; the third leaves a margin.
    for (int i = 0; i < 3; ++i) Frame();  // every clip of half a second has ended
    for (Engine::AudioSource* source : pool) EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(engine->SFXPool.size(), 4u) << "the pool never shrinks";
    // All four are idle now, and the search from the back meets the grown source at place 3 first.
    EXPECT_EQ(SourceOf(engine->Play("shot", true, near, 0)), grown) << "the last idle one";
}

TEST_F(SoundManagerEngineTest, TheSourceIsSetFromTheListAndStartsAfterBothDelays) {
    auto* mixer = Engine::AssetObject::Create<Engine::AudioMixer>("Mixer");
    Engine::AudioMixerGroup* own = mixer->CreateGroup("Own");
    Engine::AudioMixerGroup* fallback = mixer->CreateGroup("Default");
    AudioClipList list = List("set", 2);
    list.volume = 0.6f;
    // The two numbers become the source's minimum and maximum distance. The play at distance 2 is
    // well inside the 50.
    list.range = {3, 50};
    list.rolloffMode = Engine::AudioRolloffMode::Linear;
    list.spatialBlend = 0.5f;
    list.bypassReverbZones = false;
    list.delay = 0.5f;
    list.mixerGroup = Engine::Handle<Engine::AudioMixerGroup>(own);
    AudioClipList plain = List("plain");
    SoundManagerEngine* engine = MakeEngine({list, plain}, 2);
    // Assigned after the engine was made and still used by the plain list, so the default group is
    // looked up at play time. A list with a group of its own keeps that one.
    engine->defaultMixerGroup = Engine::Handle<Engine::AudioMixerGroup>(fallback);

    Frame();
    Engine::AudioSource* source = SourceOf(engine->Play("set", true, Engine::Vector3(2, 0, 0), 0.25f));
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_EQ(source->minDistance(), 3);
    EXPECT_EQ(source->maxDistance(), 50);
    EXPECT_EQ(source->rolloffMode(), Engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.5f);
    EXPECT_FALSE(source->bypassReverbZones());
    EXPECT_EQ(source->outputAudioMixerGroup(), own);
    EXPECT_EQ(source->transform()->position(), Engine::Vector3(2, 0, 0));
    // The pitch varies from play to play, so only its bounds can be checked: 0.9 is included, 1.1
    // is not.
    EXPECT_GE(source->pitch(), 0.9f);
    EXPECT_LT(source->pitch(), 1.1f);
    Engine::AudioSource* plainSource = SourceOf(engine->Play("plain", true, Engine::Vector3(2, 0, 0), 0));
    EXPECT_EQ(plainSource->outputAudioMixerGroup(), fallback);
    EXPECT_NE(plainSource, source) << "a source waiting out its delay is busy";

    // 0.5 + 0.25 seconds: three frames of 0.25 s.
    for (int frame = 1; frame <= 3; ++frame) {
        // The check comes before the frame, so the source must still be silent after two frames,
        // at 0.5 seconds, and play after the third, at 0.75. Leaving out either delay would start
        // it too early.
        EXPECT_FALSE(source->isPlaying()) << "frame " << frame;
        Frame();
    }
    EXPECT_TRUE(source->isPlaying());

    // Both start outside the possible range, so the first play replaces them. Priorities lie from
    // 112 to 143, which is 128 less 16 up to 128 plus 15, and 300 plays give a stray value a fair
    // chance to show.
    int lowest = 1000;
    int highest = -1000;
    for (int i = 0; i < 300; ++i) {
        const int priority = SourceOf(engine->Play("set", true, Engine::Vector3(2, 0, 0), 0))->priority();
        lowest = std::min(lowest, priority);
        highest = std::max(highest, priority);
    }
    EXPECT_GE(lowest, 112);
    EXPECT_LE(highest, 143);
    EXPECT_LT(highest - lowest, 32);
}

TEST_F(SoundManagerEngineTest, ASourceFollowsItsEmitterAfterTheUpdatesAndStaysWhereItWasWhenTheEmitterGoes) {
    SoundManagerEngine* engine = MakeEngine({List("loop", 1, 0)}, 2);
    Engine::GameObject* emitter = Engine::GameObject::Create("emitter");
    emitter->transform()->SetPosition({4, 0, 0});
    Engine::AudioSource* source = SourceOf(engine->Play("loop", true, emitter->transform(), 0));
    ASSERT_NE(source, nullptr);
    // The position is right directly after Play, before any frame, so a sound does not start at
    // the place its source was last used.
    EXPECT_EQ(source->transform()->position(), Engine::Vector3(4, 0, 0));
    // Moved in an update that runs after the engine's: caught up by the late update.
    auto* mover = Engine::GameObject::Create("mover")->AddComponent<SoundEngineMover>();
    mover->onUpdate = [&] { emitter->transform()->SetPosition({5, 1, 0}); };
    Frame();
    EXPECT_EQ(source->transform()->position(), Engine::Vector3(5, 1, 0));
    // The hook must be cleared before the emitter goes, because it would move an emitter that no
    // longer exists.
    mover->onUpdate = nullptr;
    Engine::Object::Destroy(emitter);
    Frame();
    // The second frame runs with the emitter already gone, so it shows that the source neither
    // jumps nor stops once there is nothing to follow.
    Frame();
    EXPECT_EQ(source->transform()->position(), Engine::Vector3(5, 1, 0)) << "stays where it was";
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundManagerEngineTest, WithoutEmitterAPlayAtTheOriginFollowsTheListsObjectOrTheCameraFollower) {
    AudioClipList followed = List("followed", 1, 0);
    Engine::GameObject* carrier = Engine::GameObject::Create("carrier");
    carrier->transform()->SetPosition({0, 2, 0});
    followed.SetToFollow(carrier->transform());
    SoundManagerEngine* engine = MakeEngine({followed, List("plain", 1, 0)}, 4);
    // A position of exactly zero counts as no position, so the list's own object at (0, 2, 0)
    // decides where the sound is.
    EXPECT_EQ(SourceOf(engine->Play("followed", true, Engine::Vector3(), 0))->transform()->position(),
              Engine::Vector3(0, 2, 0));

    // This list follows nothing and no camera follower is set yet, so the origin remains. The last
    // check of the test shows that such a source does not attach itself to a follower set later.
    Engine::AudioSource* origin = SourceOf(engine->Play("plain", true, Engine::Vector3(), 0));
    EXPECT_EQ(origin->transform()->position(), Engine::Vector3()) << "no follower: placed at the origin";
    Engine::GameObject* camera = Engine::GameObject::Create("MainCameraFollower");
    camera->transform()->SetPosition({7, 0, 0});
    SoundManager::SetMainCameraFollower(camera->transform());
    Engine::AudioSource* onCamera = SourceOf(engine->Play("plain", false, static_cast<Engine::Transform*>(nullptr), 0));
    Engine::AudioSource* atPoint = SourceOf(engine->Play("plain", true, Engine::Vector3(3, 0, 0), 0));
    // Moving the camera after the plays separates a source that follows it from one that was
    // merely placed at its position when it started.
    camera->transform()->SetPosition({8, 0, 0});
    Frame();
    EXPECT_EQ(onCamera->transform()->position(), Engine::Vector3(8, 0, 0)) << "follows the camera follower";
    EXPECT_EQ(atPoint->transform()->position(), Engine::Vector3(3, 0, 0)) << "a position is kept";
    EXPECT_EQ(origin->transform()->position(), Engine::Vector3());
}

TEST_F(SoundManagerEngineTest, VolumesAreStoredAndWrittenToTheirMixersInDecibels) {
    auto* effects = Engine::AssetObject::Create<Engine::AudioMixer>("Effects");
    auto* musicMixer = Engine::AssetObject::Create<Engine::AudioMixer>("Music");
    // The starting value 5 is none of the results expected below, so reading it back proves that
    // no volume was written at creation. Both mixers use the same parameter name, but each setter
    // must reach its own mixer.
    effects->ExposeParameter("Volume", 5);
    musicMixer->ExposeParameter("Volume", 5);
    SoundManagerEngine* engine = MakeEngine({}, 0);
    engine->sfxs = Engine::Handle<Engine::AudioMixerGroup>(effects->CreateGroup("SFX"));
    engine->music = Engine::Handle<Engine::AudioMixerGroup>(musicMixer->CreateGroup("BGM"));
    float read = 0;
    EXPECT_TRUE(effects->GetFloat("Volume", read));
    EXPECT_EQ(read, 5) << "nothing applied at creation";
    // The volume is limited to 0 to 100 and mapped to a factor of 0.0001 + 0.9999 * volume / 100,
    // then to 20 * log10 of it. For 50 that is 0.50005, about -6.02 dB; for 0 it is 0.0001, which
    // is -80 dB and avoids the logarithm of zero.
    const struct {
        float volume;
        float decibels;
    } cases[] = {{100, 0}, {50, 20 * std::log10(0.50005f)}, {10, 20 * std::log10(0.10009f)}, {0, -80}, {-5, -80}, {150, 0}};
    for (const auto& c : cases) {
        engine->SetSFXVolume(c.volume);
        // The value is stored as it was given, so -5 and 150 are read back unchanged although the
        // mixer gets the decibels of 0 and 100.
        EXPECT_EQ(engine->SFXVolume(), c.volume);
        ASSERT_TRUE(effects->GetFloat("Volume", read));
        EXPECT_NEAR(read, c.decibels, 1e-3) << c.volume;
        engine->SetBGMVolume(c.volume);
        EXPECT_EQ(engine->BGMVolume(), c.volume);
        ASSERT_TRUE(musicMixer->GetFloat("Volume", read));
        EXPECT_NEAR(read, c.decibels, 1e-3) << c.volume;
    }
    engine->SetSFXVolume(50);
    ASSERT_TRUE(effects->GetFloat("Volume", read));
    EXPECT_NEAR(read, -6.02f, 0.01f);
}

}  // namespace SoundManagerEngineTest
