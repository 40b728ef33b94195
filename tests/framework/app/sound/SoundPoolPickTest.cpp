// The clip-list engine's pick of a pooled source stays the last idle one (alive, and neither
// playing nor waiting out a delay, or without a clip) while sources start, end, stop, pause,
// lose their clip, go away, or their clip asset is freed; and an engine that goes lets its
// sources go.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/sound/SoundManagerEngine.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Object.h"
#include "tests/framework/app/sound/ClipListEngineFixture.h"

namespace SoundPoolPickTest {

using Framework::SoundManagerEngine;

// Compares the engine's choice of a source with a plain search through the whole pool. A table of
// steps changes the state of the sources, then LastIdle works out the expected source and Play
// must return the same one, or a new one at the end when none is idle. The steps share one engine
// and build on each other, so their order matters. A second test checks that sources outliving
// their engine no longer refer to it.
class SoundPoolPickTest : public SoundTesting::ClipListEngineTest {
public:
    // Frame is protected in the fixture, and the steps reach the test through a reference to this
    // class, so they need a public way to it.
    void NextFrame() { Frame(); }

protected:
    // The pick worked out by looking at every source from the back; nullptr when all are busy.
    static Engine::AudioSource* LastIdle(const SoundManagerEngine& engine) {
        for (auto it = engine.SFXPool.rbegin(); it != engine.SFXPool.rend(); ++it) {
            Engine::AudioSource* source = it->audio.Get();
            // A destroyed source leaves an empty handle in its place, which can be neither picked
            // nor asked anything.
            if (source == nullptr) continue;
            const bool busy = source->isPlaying() || source->isPlayScheduled();
            // A source without a clip counts as idle even while it is marked as playing or
            // scheduled, since it has nothing to sound.
            if (!busy || source->clip() == nullptr) return source;
        }
        return nullptr;
    }
    // The source at that place of the pool (from the back for negative places).
    static Engine::AudioSource* At(const SoundManagerEngine& engine, int place) {
        const int size = static_cast<int>(engine.SFXPool.size());
        // With six sources, place -1 becomes index 5. A place outside the pool gives nullptr, and
        // so does one whose source is gone.
        const int index = place < 0 ? size + place : place;
        return index >= 0 && index < size ? engine.SFXPool[static_cast<std::size_t>(index)].audio.Get() : nullptr;
    }
};

struct PickStep {
    const char* what;
    // May be empty, in which case the play follows straight on the step before.
    std::function<void(SoundPoolPickTest&, SoundManagerEngine&)> before;
    const char* sound;  // the list played after `before`
};

TEST_F(SoundPoolPickTest, EveryPlayTakesTheSourceALookAtTheWholePoolFromTheBackFinds) {
    Framework::AudioClipList late = List("late", 1, 1);
    late.delay = 0.5f;
    SoundManagerEngine* engine = MakeEngine({List("short", 1, 0.25f), List("long", 2, 2), late}, 5);
    auto stop = [](int place) {
        // The place is captured by value, because the returned function runs long after the outer
        // call has ended.
        return [place](SoundPoolPickTest&, SoundManagerEngine& e) {
            if (Engine::AudioSource* s = At(e, place)) s->Stop();
        };
    };
    auto frames = [](int count) {
        return [count](SoundPoolPickTest& t, SoundManagerEngine&) {
            for (int i = 0; i < count; ++i) t.NextFrame();
        };
    };
    // The first four plays fill places 4, 3, 2 and 1. Two frames, 0.5 seconds, then end the
    // 0.25-second clip at place 2, so the next pick is 2 and not the untouched place 0. Inserting
    // or moving a step changes what the later ones meet.
    const std::vector<PickStep> steps = {
        {"a fresh pool", nullptr, "long"},
        {"the next", nullptr, "long"},
        {"a short clip", nullptr, "short"},
        {"a delayed clip", nullptr, "late"},
        {"after the short clip ended", frames(2), "long"},
        {"the last source stopped", stop(-1), "long"},
        {"a middle source stopped", stop(2), "long"},
        {"a middle source paused",
         [](SoundPoolPickTest&, SoundManagerEngine& e) { At(e, 1)->Pause(); }, "long"},
        {"the first source", nullptr, "long"},
        {"every source busy: the pool grows", nullptr, "long"},
        {"a busy source without a clip",
         [](SoundPoolPickTest&, SoundManagerEngine& e) { At(e, 0)->SetClip(nullptr); }, "long"},
        {"a busy source gone",
         [](SoundPoolPickTest& t, SoundManagerEngine& e) {
             Engine::Object::Destroy(At(e, -1)->gameObject());
             t.NextFrame();
         },
         "long"},
        {"a source's clip freed",
         [](SoundPoolPickTest&, SoundManagerEngine& e) {
             Engine::AudioSource* source = nullptr;
             // The loop does not stop at the first hit, so it ends with the rearmost source that
             // is playing a clip.
             for (std::size_t i = 0; i < e.SFXPool.size(); ++i) {
                 Engine::AudioSource* s = e.SFXPool[i].audio.Get();
                 if (s != nullptr && s->isPlaying() && s->clip() != nullptr) source = s;
             }
             // A failure leaves only this lambda; the play of the step still runs afterwards.
             ASSERT_NE(source, nullptr);
             Engine::AssetObject::DestroyImmediate(source->clip());
         },
         "short"},
        {"after every clip ended", frames(12), "short"},
        {"then in a row", nullptr, "short"},
        {"and again", nullptr, "late"},
    };
    for (const PickStep& step : steps) {
        if (step.before) step.before(*this, *engine);
        // Worked out after the step's change but before Play, which makes the chosen source busy
        // and so alters the answer.
        Engine::AudioSource* expected = LastIdle(*engine);
        const std::size_t poolBefore = engine->SFXPool.size();
        Engine::AudioSource* picked = SourceOf(engine->Play(step.sound, true, Engine::Vector3(1, 0, 0), 0));
        ASSERT_NE(picked, nullptr) << step.what;
        if (expected != nullptr) {
            EXPECT_EQ(picked, expected) << step.what;
        } else {
            EXPECT_EQ(engine->SFXPool.size(), poolBefore + 1) << step.what;
            EXPECT_EQ(picked, At(*engine, -1)) << step.what;
        }
    }
}

TEST_F(SoundPoolPickTest, AnEngineThatGoesLetsItsSourcesGo) {
    SoundManagerEngine* engine = MakeEngine({List("long", 1, 5)}, 3);
    for (int i = 0; i < 3; ++i) engine->Play("long", true, Engine::Vector3(1, 0, 0), 0);
    std::vector<Engine::AudioSource*> pool;
    for (const Framework::AudioFollower& follower : engine->SFXPool) pool.push_back(follower.audio.Get());
    for (Engine::AudioSource* source : pool) EXPECT_NE(source->watcher(), nullptr);
    // Only the engine component is destroyed, not its object, so the sources below that object
    // live on and can still be looked at.
    Engine::Object::Destroy(engine);
    Frame();
    for (Engine::AudioSource* source : pool) {
        EXPECT_EQ(source->watcher(), nullptr);
        // The clip of five seconds is still running, so this is a real stop, which must not reach
        // the engine that is gone.
        source->Stop();  // tells nobody
    }
}

}  // namespace SoundPoolPickTest
