// The display's full-screen fade: one routine at a time, each starting from the cover's
// current alpha and stepping once per frame on the frame's duration.

#include <algorithm>

#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game {
namespace {

// Without the timers asset the time is 0, so the stepping loop is skipped and the cover jumps
// straight to its end value.
float FadeInTime() {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    return timers != nullptr ? timers->fadeInTime : 0;
}

float FadeOutTime() {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    return timers != nullptr ? timers->fadeOutTime : 0;
}

// The clamp matters on a fade's last step, where the remaining time can fall below 0 and push t
// above 1.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

float HUDManager::Alpha() const {
    const Engine::UI::FadeGroup* cover = fade.Get();
    return cover != nullptr ? cover->alpha() : 0;
}

void HUDManager::SetAlpha(float alpha) {
    if (Engine::UI::FadeGroup* cover = fade.Get()) cover->SetAlpha(alpha);
}

// The running fade is stopped first, so two routines never write the alpha in turn. Each routine
// clears fadeLerpRoutine at its own end; for a fade without duration that happens before
// StartCoroutine returns, so storing the handle regardless would keep one that has already ended.
void HUDManager::StartFade(Engine::Routine routine) {
    if (!fadeLerpRoutine.IsNone()) StopCoroutine(fadeLerpRoutine);
    fadeLerpRoutine = {};
    const Engine::RoutineHandle started = StartCoroutine(std::move(routine));
    // A fade of no duration has ended inside its start.
    if (started.IsRunning()) fadeLerpRoutine = started;
}

Engine::Routine HUDManager::FadeInSteps() {
    // A partly raised cover continues from where it stands but still takes the full time: from 0.5
    // with a time of 1, a quarter of a second later the alpha is 0.625.
    const float start = Alpha();
    const float time = FadeInTime();
    float remaining = time;
    while (remaining > 0) {
        remaining -= Engine::Time::deltaTime();
        SetAlpha(Lerp(start, 1, 1 - remaining / time));
        co_await Engine::NextFrame{};
    }
    SetAlpha(1);
}

// The ramp is measured from full cover, whatever the alpha is at the start. With a time of 0.5, a
// first frame of 0.05 gives 0.9.
Engine::Routine HUDManager::FadeOutSteps() {
    const float time = FadeOutTime();
    float remaining = time;
    while (remaining > 0) {
        remaining -= Engine::Time::deltaTime();
        SetAlpha(Lerp(1, 0, 1 - remaining / time));
        co_await Engine::NextFrame{};
    }
    SetAlpha(0);
}

Engine::Routine HUDManager::FadeInRoutine() {
    co_await FadeInSteps();
    fadeLerpRoutine = {};
}

Engine::Routine HUDManager::FadeOutRoutine() {
    co_await FadeOutSteps();
    fadeLerpRoutine = {};
}

// The duration is only the hold at full cover; the whole fade lasts the fade-in time, plus the
// hold, plus the fade-out time.
Engine::Routine HUDManager::FadeRoutine(float duration) {
    co_await FadeInSteps();
    SetAlpha(1);
    if (duration > 0) {
        const Engine::WaitForSeconds hold(duration);
        co_await hold;
    }
    co_await FadeOutSteps();
    fadeLerpRoutine = {};
}

void HUDManager::Fade(float duration) { StartFade(FadeRoutine(duration)); }

void HUDManager::FadeIn() { StartFade(FadeInRoutine()); }

void HUDManager::FadeOut() { StartFade(FadeOutRoutine()); }

}  // namespace Game
