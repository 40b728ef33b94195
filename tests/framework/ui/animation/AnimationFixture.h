#pragma once
// Element animations and text effects over the element function library's fixture, on a
// manual clock with the update loop (delayed calls) and a sound engine that records plays.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

namespace AnimationTesting {

class AnimationFixture : public UIUtilsTesting::UIUtilsFixture {
protected:
    void SetUp() override {
        UIUtilsFixture::SetUp();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Framework::SystemUpdater::Initialize(nullptr);
        Sounds().plays.clear();
    }
    // One frame of `seconds`.
    void Step(double seconds = 0.25) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    void Steps(int frames, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }
    // The engine that knows the UI sounds; registered once, as sound engines stay for the run.
    static SoundTesting::RecordingSoundEngine& Sounds() {
        static const std::shared_ptr<SoundTesting::RecordingSoundEngine> engine = SoundTesting::RecordingSoundEngine::Register(
            {"UI_FlipCardOneShot", "UI_GenPointIncrementationUp"});
        return *engine;
    }
    static std::size_t PlaysOf(const std::string& soundId) {
        std::size_t n = 0;
        for (const auto& play : Sounds().plays) n += play.soundId == soundId ? 1 : 0;
        return n;
    }

    std::shared_ptr<Engine::ManualClock> clock;
};

}  // namespace AnimationTesting
