/*
 * Builds tweens, keeps them in the one list held by a hidden runner object, and walks that list to
 * advance, count, pause, complete or kill them. The makers hand their tween to Add, which creates
 * the runner when no live one exists; the other calls report nothing without one. Killing or
 * completing only flags a tween, so ended ones stay listed until the sweep that closes Update, and
 * the walks have to skip them. Steps of a sequence are skipped too, since their sequence drives
 * them.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/base/FreeBlockList.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/tween/internal/DelayedCallTween.h"
#include "platform/tween/internal/TweenRunner.h"

namespace Tween {

namespace {

// The runner of the timeline; a handle, so a runner freed by the runtime is simply remade.
Engine::Handle<TweenRunner>& RunnerHandle() {
    static Engine::Handle<TweenRunner> runner;
    return runner;
}

// A runner already scheduled for destruction counts as absent although the handle still resolves
// to it. A tween added at that moment therefore goes to a fresh runner, not to one whose OnDestroy
// is about to kill its list.
TweenRunner* LiveRunner() {
    TweenRunner* runner = RunnerHandle().Get();
    return runner != nullptr && !runner->IsDestroyScheduled() ? runner : nullptr;
}

}  // namespace

TweenerPtr Tweens::DelayedCall(float delay, Tweener::Callback callback, bool ignoreTimeScale) {
    auto tween = std::make_shared<DelayedCallTween>(delay, std::move(callback), ignoreTimeScale);
    // Passed as a copy, so the timeline and the caller each own a share and the call still runs
    // when the caller drops the result.
    Add(tween);
    return tween;
}

TweenerPtr Tweens::To(float from, float to, float duration, FloatTweener::Setter setter, bool ignoreTimeScale) {
    return To(from, to, duration, std::move(setter), DefaultEase, ignoreTimeScale);
}

TweenerPtr Tweens::To(float from, float to, float duration, FloatTweener::Setter setter, Ease ease,
                      bool ignoreTimeScale) {
    auto tween = std::make_shared<FloatTweener>(from, to, duration, std::move(setter), ignoreTimeScale, ease);
    Add(tween);
    return tween;
}

// The tween and its reference counts share a single block, which is returned to the allocator only
// after the last pointer to the tween is gone; a caller that keeps the handle delays its reuse.
TweenerPtr Tweens::ScrambleNumerals(std::string to, float duration, ScrambleTextTweener::Setter setter,
                                    bool ignoreTimeScale) {
    // Made on every change of a counter on screen: its block is kept for the next one.
    auto tween = std::allocate_shared<ScrambleTextTweener>(Base::FreeListAllocator<ScrambleTextTweener>(), std::move(to),
                                                           duration, std::move(setter), ignoreTimeScale);
    Add(tween);
    return tween;
}

namespace {
template <class T>
TweenerPtr MakeValueTween(typename ValueTweener<T>::Getter getter, typename ValueTweener<T>::Setter setter, T to,
                          float duration, Ease ease, bool ignoreTimeScale) {
    return std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), to, duration, ease, ignoreTimeScale);
}
}  // namespace

TweenerPtr Tweens::To(ValueTweener<float>::Getter getter, ValueTweener<float>::Setter setter, float to, float duration,
                      Ease ease, bool ignoreTimeScale) {
    TweenerPtr tween = MakeValueTween<float>(std::move(getter), std::move(setter), to, duration, ease, ignoreTimeScale);
    Add(tween);
    return tween;
}

TweenerPtr Tweens::To(ValueTweener<Engine::Vector2>::Getter getter, ValueTweener<Engine::Vector2>::Setter setter,
                      Engine::Vector2 to, float duration, Ease ease, bool ignoreTimeScale) {
    TweenerPtr tween =
        MakeValueTween<Engine::Vector2>(std::move(getter), std::move(setter), to, duration, ease, ignoreTimeScale);
    Add(tween);
    return tween;
}

TweenerPtr Tweens::To(ValueTweener<Engine::Vector3>::Getter getter, ValueTweener<Engine::Vector3>::Setter setter,
                      Engine::Vector3 to, float duration, Ease ease, bool ignoreTimeScale) {
    TweenerPtr tween =
        MakeValueTween<Engine::Vector3>(std::move(getter), std::move(setter), to, duration, ease, ignoreTimeScale);
    Add(tween);
    return tween;
}

SequencePtr Tweens::MakeSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

// Appending keeps the list in the order of making, which is also the order of updating.
void Tweens::Add(TweenerPtr tween) {
    TweenRunner* runner = LiveRunner();
    if (runner == nullptr) {
        Engine::GameObject* host = Engine::GameObject::Create("[Tweens]");
        host->SetHideFlags(Engine::HideFlags::HideAndDontSave);
        Engine::Object::DontDestroyOnLoad(host);
        runner = host->AddComponent<TweenRunner>();
        // Has to be stored, or the next LiveRunner would not find this runner and each Add would
        // create another host.
        RunnerHandle() = Engine::MakeHandle(runner);
    }
    runner->tweens().push_back(std::move(tween));
}

// Counts by filter, not by list size: five entries with one killed and one sequence step give 3.
std::size_t Tweens::ActiveCount() {
    TweenRunner* runner = LiveRunner();
    if (runner == nullptr) return 0;
    return static_cast<std::size_t>(
        std::count_if(runner->tweens().begin(), runner->tweens().end(),
                      [](const TweenerPtr& t) { return t->IsActive() && !t->IsInSequence(); }));
}

// The runner swaps its list out before killing, so a call from inside Update leaves that loop an
// empty list to stop on.
std::size_t Tweens::KillAll() {
    TweenRunner* runner = LiveRunner();
    return runner != nullptr ? runner->KillTweens() : 0;
}

std::size_t Tweens::ForEachKnownBy(const void* key, const std::function<bool(Tweener&)>& act) {
    if (key == nullptr) return 0;
    return ForEachNamed([key](const Tweener& tween) { return tween.IsKnownBy(key); }, act);
}

std::size_t Tweens::ForEachNamed(const std::function<bool(const Tweener&)>& named,
                                 const std::function<bool(Tweener&)>& act) {
    TweenRunner* runner = LiveRunner();
    if (runner == nullptr) return 0;
    std::size_t count = 0;
    // By index and on a copy of each pointer: none of these calls runs a callback, but the
    // list may be walked by the update that called us.
    for (std::size_t i = 0; i < runner->tweens().size(); ++i) {
        const TweenerPtr tween = runner->tweens()[i];
        if (!named(*tween) || !tween->IsActive() || tween->IsInSequence()) continue;
        // Only changes are counted: Pause on three matching tweens, one of them already paused,
        // returns 2.
        if (act(*tween)) ++count;
    }
    return count;
}

std::size_t Tweens::Pause(const void* targetOrId) {
    return ForEachKnownBy(targetOrId, [](Tweener& tween) {
        if (!tween.IsPlaying()) return false;
        tween.Pause();
        return true;
    });
}

std::size_t Tweens::Play(const void* targetOrId) {
    return ForEachKnownBy(targetOrId, [](Tweener& tween) {
        // Killed tweens were filtered out before this runs, so not playing can only mean paused
        // here.
        if (tween.IsPlaying()) return false;
        tween.Play();
        return true;
    });
}

std::size_t Tweens::Complete(const void* targetOrId) {
    return ForEachKnownBy(targetOrId, [](Tweener& tween) {
        // Completing also sets the killed flag, so a second call with the same key no longer
        // counts this tween.
        tween.Complete();
        return true;
    });
}

std::size_t Tweens::Kill(const void* targetOrId) {
    return ForEachKnownBy(targetOrId, [](Tweener& tween) {
        tween.Kill();
        return true;
    });
}

std::size_t Tweens::KillByTextId(std::string_view textId) {
    // Tweens without a text id hold an empty one, so an empty argument would otherwise match and
    // kill all of those.
    if (textId.empty()) return 0;
    return ForEachNamed([textId](const Tweener& tween) { return tween.TextId() == textId; },
                        [](Tweener& tween) {
                            tween.Kill();
                            return true;
                        });
}

// The pointers returned share ownership, so they stay valid after the timeline has dropped their
// tweens.
std::vector<TweenerPtr> Tweens::Listed(bool playing) {
    std::vector<TweenerPtr> listed;
    TweenRunner* runner = LiveRunner();
    if (runner == nullptr) return listed;
    for (const TweenerPtr& tween : runner->tweens()) {
        if (tween->IsActive() && !tween->IsInSequence() && tween->IsPlaying() == playing) listed.push_back(tween);
    }
    return listed;
}

std::vector<TweenerPtr> Tweens::PlayingTweens() { return Listed(true); }

std::vector<TweenerPtr> Tweens::PausedTweens() { return Listed(false); }

void Tweens::Update(float scaledSeconds, float unscaledSeconds) {
    TweenRunner* runner = LiveRunner();
    if (runner == nullptr) return;
    const bool scaledTimeStopped = Engine::Time::timeScale() == 0;
    // Tweens made by a callback are appended and first advance in the next frame; the list
    // is read by index because callbacks may append to it (or empty it, through KillAll).
    // The runner itself stays alive meanwhile: destroys are carried out at the end of frames.
    const std::size_t count = runner->tweens().size();
    for (std::size_t i = 0; i < count && i < runner->tweens().size(); ++i) {
        // A copy, not a reference: a callback may grow the list and move its storage, or empty it,
        // while this tween is still running.
        TweenerPtr tween = runner->tweens()[i];
        if (tween->IsInSequence()) continue;  // its sequence advances it
        // Skipping differs from advancing by 0 seconds: a delayed call with delay 0 has an elapsed
        // time of 0, which is not below its delay, so Advance would run its callback while time
        // stands still.
        if (scaledTimeStopped && !tween->IgnoresTimeScale() && tween->IsActive()) continue;
        try {
            // The result can be ignored because the sweep below asks IsActive. A tween whose
            // completion callback throws is already marked ended and gets removed; one whose
            // setter throws midway is still active and is tried again next frame.
            tween->Advance(scaledSeconds, unscaledSeconds);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    // Erasing waits until the loop is done, since removing entries during it would shift the
    // indexes and skip tweens.
    std::erase_if(runner->tweens(), [](const TweenerPtr& t) { return !t->IsActive() || t->IsInSequence(); });
}

}  // namespace Tween
