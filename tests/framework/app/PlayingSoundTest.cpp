// Playing-sound handles: the frame time counted against the clip's length with the end event
// once per pass, fades run side by side and dropped by swap, the binding of a default handle,
// the play records' factories, and the middleware operations that only trace.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/PlayInfo.h"
#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/PlayingSoundDefault.h"
#include "platform/base/Exception.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/framework/app/SoundHandleFixture.h"

namespace PlayingSoundTest {

using Framework::PlayInfo;
using Framework::PlayingSoundDefault;

class PlayingSoundTest : public SoundTesting::SoundHandleTest {};

// A clip of 2 seconds takes 8 frames of 0.25. The sound ends there for good. The music starts
// again, ends its second pass in frame 16 and is still in its third after 20 frames.
TEST_F(PlayingSoundTest, AHandleCountsFrameTimeToItsClipsLengthAndRaisesFinishedOncePerPass) {
    const struct {
        const char* what;
        PlayInfo info;
        std::vector<int> finishedFrames;  // in 20 frames of 0.25 s
        bool playingAtEnd;
    } cases[] = {{"a sound", PlayInfo::CreateSoundInfo("clip"), {8}, false},
                 {"music", PlayInfo::CreateMusicInfo("clip"), {8, 16}, true}};
    for (const auto& c : cases) {
        auto sound = Playing(2, c.info);
        std::vector<int> finished;
        int frame = 0;
        // The handler reads the loop's counter by reference, so the counter is declared outside
        // the loop.
        sound->Finished().Add([&] { finished.push_back(frame); });
        for (frame = 1; frame <= 20; ++frame) {
            Frame();
            sound->Update();
            if (!c.info.Loop) {
                // The update of frame 8 is the one that ends the sound, so it already reads as not
                // playing in that frame.
                EXPECT_EQ(sound->IsPlaying(), frame < 8) << c.what << " frame " << frame;
            }
        }
        EXPECT_EQ(finished, c.finishedFrames) << c.what;
        EXPECT_EQ(sound->IsPlaying(), c.playingAtEnd) << c.what;
        EXPECT_EQ(sound->IsFinished(), !c.playingAtEnd) << c.what;
    }
}

TEST_F(PlayingSoundTest, FadesRunSideBySideAndEachCallsBackOnceAFrameAfterReachingItsTarget) {
    Frame();  // a frame of 0.25 s before: the handle reads the last frame's time
    auto sound = Playing(10, PlayInfo("clip"));
    Engine::AudioSource* source = sound->SourceObject()->GetComponent<Engine::AudioSource>();
    source->SetVolume(0.5f);
    std::vector<std::string> calls;
    int frame = 0;
    sound->FadeOut(0.25f, 0.4f, [&] { calls.push_back("short " + std::to_string(frame)); });
    sound->FadeOut(1, 0, [&] { calls.push_back("long " + std::to_string(frame)); });
    // The short fade ends first; the long one moved into its place misses that frame.
    const float volumes[] = {0.275f, 0.275f, 0.15f, 0.025f, 0, 0, 0, 0};
    for (frame = 1; frame <= 8; ++frame) {
        // No frame passes inside the loop, so each update counts the same 0.25 seconds again.
        sound->Update();
        EXPECT_NEAR(source->volume(), volumes[frame - 1], 1e-6) << "frame " << frame;
        EXPECT_GE(source->volume(), 0.0f);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"short 2", "long 6"}));

    // One fade alone: 0.5 to 0 in a second, reached in the fourth frame, called in the fifth.
    source->SetVolume(0.5f);
    int calledAt = 0;
    sound->FadeOut(1, 0, [&] { calledAt = frame; });
    for (frame = 1; frame <= 6; ++frame) sound->Update();
    EXPECT_EQ(calledAt, 5);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(PlayingSoundTest, InitializeBindsAndStartsTheSourceAndResetClearsTheHandle) {
    Engine::Transform* parent = Engine::GameObject::Create("emitter")->transform();
    Engine::AudioSource* source = Source();
    // The object starts inactive and without a parent, so Initialize has to change both before the
    // source can be heard.
    source->gameObject()->SetActive(false);
    auto sound = std::make_shared<PlayingSoundDefault>(nullptr);
    PlayInfo info = PlayInfo::CreateSoundInfo("Sounds/boom.ogg");
    // A volume above 1 is accepted in the record and reaches the source as 1.
    info.Volume = 3;
    sound->Initialize(source, Clip("boom", 1.5f), info, parent);
    EXPECT_EQ(source->gameObject()->parent(), parent->gameObject());
    EXPECT_EQ(source->gameObject()->name(), "boom");
    EXPECT_TRUE(source->gameObject()->activeSelf());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.3f);
    EXPECT_FALSE(source->loop());
    EXPECT_TRUE(sound->IsAutoRelease());
    EXPECT_EQ(sound->SourceObject(), source->gameObject());

    sound->Pause();
    EXPECT_FALSE(source->isPlaying());
    sound->Play();
    EXPECT_TRUE(source->isPlaying());
    sound->Stop();
    EXPECT_FALSE(source->isPlaying());

    // A fade may have no callback. It is added here so that the handle also has a fade when it is
    // reset.
    sound->FadeIn(1, 1, nullptr);
    Frame();
    for (int i = 0; i < 6; ++i) sound->Update();  // 1.5 s
    EXPECT_TRUE(sound->IsFinished());
    // After a reset the handle has no source and is neither finished nor marked for auto release,
    // so it can be bound again.
    sound->Reset();
    EXPECT_EQ(sound->SourceObject(), nullptr);
    EXPECT_FALSE(sound->IsFinished());
    EXPECT_FALSE(sound->IsAutoRelease());
    sound->Play();  // no source: nothing
    sound->Update();
    EXPECT_TRUE(sound->IsFinished()) << "no length: finished on its first update";

    auto unbound = std::make_shared<PlayingSoundDefault>(nullptr);
    // Caught by hand because the parameter name is checked as well. The refused call must leave
    // the handle without a source.
    try {
        unbound->Initialize(nullptr, Clip("boom", 1), info, parent);
        ADD_FAILURE() << "no source is refused";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }
    EXPECT_EQ(unbound->SourceObject(), nullptr);
}

TEST_F(PlayingSoundTest, ReleaseGivesTheHandleToItsOwnerAndStopAndReleaseNeedsASource) {
    // The owner only notes the handle. It must not delete it, because the sounds below live on the
    // stack.
    struct Owner : SoundTesting::RecordingSoundEngine {
        Owner() : RecordingSoundEngine({}) {}
        void ReleaseSound(Framework::PlayingSound* sound) override { released.push_back(sound); }
        std::vector<Framework::PlayingSound*> released;
    } owner;
    Engine::AudioSource* source = Source();
    source->Play();
    Framework::PlayingSoundClipList sound(&owner, nullptr, source);
    EXPECT_EQ(sound.source(), source);
    sound.Release();
    sound.StopAndRelease();
    EXPECT_FALSE(source->isPlaying());
    // Both calls hand the handle over. Release does not remember that it was already called.
    EXPECT_EQ(owner.released, (std::vector<Framework::PlayingSound*>{&sound, &sound}));
    Framework::PlayingSoundClipList empty(&owner, nullptr, nullptr);
    empty.StopAndRelease();
    EXPECT_EQ(owner.released.size(), 2u) << "nothing without a source";
}

TEST_F(PlayingSoundTest, TheFactoriesSetPanLoopAndAutoRelease) {
    const struct {
        const char* what;
        PlayInfo info;
        const char* clip;
        float pan;
        bool loop;
        bool autoRelease;
    } cases[] = {{"by name", PlayInfo("a.ogg"), "a.ogg", 1, false, false},
                 {"by record", PlayInfo(PlayInfo::SoundRecord()), "", 1, false, false},
                 {"music", PlayInfo::CreateMusicInfo("m.ogg"), "m.ogg", 0, true, false},
                 {"sound", PlayInfo::CreateSoundInfo("s.ogg"), "s.ogg", 0.3f, false, true},
                 {"sound by record", PlayInfo::CreateSoundInfo(PlayInfo::SoundRecord()), "", 0.3f, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.info.ClipName, c.clip) << c.what;
        EXPECT_FLOAT_EQ(c.info.PanLevel, c.pan) << c.what;
        EXPECT_EQ(c.info.Loop, c.loop) << c.what;
        EXPECT_EQ(c.info.AutoRelease, c.autoRelease) << c.what;
        EXPECT_EQ(c.info.Volume, 1.0f) << c.what;
        EXPECT_EQ(c.info.Emitter(), nullptr) << c.what;
        EXPECT_EQ(c.info.Data(), nullptr) << c.what;
    }
    PlayInfo attached("a.ogg");
    Engine::GameObject* emitter = Engine::GameObject::Create("emitter");
    attached.SetEmitter(emitter->transform());
    EXPECT_EQ(attached.Emitter(), emitter->transform());
    Engine::Object::Destroy(emitter);
    // The frame lets the destruction take effect before the emitter is read, so the record gives
    // null and not a stale pointer.
    Frame();
    EXPECT_EQ(attached.Emitter(), nullptr) << "a destroyed emitter reads none";
}

TEST_F(PlayingSoundTest, ChangeStateAndDiscardOnlyTraceOnEitherKind) {
    auto played = Playing(2, PlayInfo("clip"));
    Engine::AudioSource* source = Source("clip list");
    source->Play();
    // The owner can be null here because the handle is never released.
    Framework::PlayingSoundClipList clipList(nullptr, nullptr, source);
    // Both kinds are called through the base class, which is how the rest of the code can hold
    // them. Neither call may stop the sound.
    Framework::PlayingSound* handles[] = {played.get(), &clipList};
    for (Framework::PlayingSound* handle : handles) {
        handle->ChangeState("combat");
        handle->Discard();
        EXPECT_TRUE(handle->IsPlaying());
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(played->SourceObject()->GetComponent<Engine::AudioSource>()->isPlaying());
    // One line for each of the two handles.
    EXPECT_EQ(LoggedWith("ChangeState has no effect in default sound engine"), 2);
    EXPECT_EQ(LoggedWith("Discard has no effect in default sound engine"), 2);
}

}  // namespace PlayingSoundTest
