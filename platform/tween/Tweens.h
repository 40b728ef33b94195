#pragma once
// The timeline: makes tweens and advances them once per frame, in the Update step of the
// engine's frame pump (by a hidden runner object created on first use, which survives scene
// changes). Tweens advance in the order they were made; one made during a frame first
// advances in the next frame. Scaled tweens stop while the time scale is 0.
//
// An exception from a callback is logged through the engine's log handler and the other
// tweens go on. When the runner is destroyed (Engine::Runtime::Reset) its tweens are killed.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/FloatTweener.h"
#include "platform/tween/ScrambleTextTweener.h"
#include "platform/tween/ValueTweener.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class Tweens {
public:
    // Runs `callback` once, `delay` seconds later (scaled game time unless `ignoreTimeScale`).
    // A delay of 0 or less runs it in the next frame's update.
    static TweenerPtr DelayedCall(float delay, Tweener::Callback callback, bool ignoreTimeScale = false);

    // Tweens a float from `from` to `to` over `duration` seconds, calling `setter` with the
    // value on every update (see FloatTweener); kill the handle to stop it.
    static TweenerPtr To(float from, float to, float duration, FloatTweener::Setter setter,
                         bool ignoreTimeScale = false);
    // The same with the given ease.
    static TweenerPtr To(float from, float to, float duration, FloatTweener::Setter setter, Ease ease,
                         bool ignoreTimeScale = false);

    // Tweens the value behind `getter` and `setter` to `to` over `duration` seconds (see
    // ValueTweener: the start is read on the first update).
    static TweenerPtr To(ValueTweener<float>::Getter getter, ValueTweener<float>::Setter setter, float to,
                         float duration, Ease ease = DefaultEase, bool ignoreTimeScale = false);
    static TweenerPtr To(ValueTweener<Engine::Vector2>::Getter getter, ValueTweener<Engine::Vector2>::Setter setter,
                         Engine::Vector2 to, float duration, Ease ease = DefaultEase, bool ignoreTimeScale = false);
    static TweenerPtr To(ValueTweener<Engine::Vector3>::Getter getter, ValueTweener<Engine::Vector3>::Setter setter,
                         Engine::Vector3 to, float duration, Ease ease = DefaultEase, bool ignoreTimeScale = false);

    // Changes a text to `to` over `duration` seconds with the numeral scramble (see
    // ScrambleTextTweener), calling `setter` with the text on every update; set the tween's
    // target to the text shown so that killing the target's tweens stops it.
    static TweenerPtr ScrambleNumerals(std::string to, float duration, ScrambleTextTweener::Setter setter,
                                       bool ignoreTimeScale = false);

    // A new empty sequence on the timeline (see Sequence.h); it lasts 0 s until steps or
    // intervals are added.
    static SequencePtr MakeSequence();

    // Tweens on the timeline (not ended, not killed), the steps of sequences not counted.
    static std::size_t ActiveCount();
    // Kills every tween; returns how many there were.
    static std::size_t KillAll();

    // ---- By target or id ----
    // Each acts on the tweens of the timeline (the steps of sequences not counted) whose target
    // or id is `targetOrId` (none for nullptr), and returns on how many it acted.
    // Pauses the playing ones.
    static std::size_t Pause(const void* targetOrId);
    // Lets the paused ones go on.
    static std::size_t Play(const void* targetOrId);
    // Ends the active ones at their end values, without callbacks (Tweener::Complete).
    static std::size_t Complete(const void* targetOrId);
    // Kills the active ones.
    static std::size_t Kill(const void* targetOrId);
    // Kills the active ones whose text id is `textId` (none for the empty text).
    static std::size_t KillByTextId(std::string_view textId);

    // The tweens of the timeline that are playing, and those that are paused, in the order
    // they were made (the steps of sequences not counted); empty when there are none.
    static std::vector<TweenerPtr> PlayingTweens();
    static std::vector<TweenerPtr> PausedTweens();

private:
    friend class Tweener;
    friend class TweenRunner;
    friend class TransformTweens;
    static void Add(TweenerPtr tween);
    // Runs `act` on each active tween of the timeline that `key` names; counts the true results.
    static std::size_t ForEachKnownBy(const void* key, const std::function<bool(Tweener&)>& act);
    // The same on each one that `named` accepts.
    static std::size_t ForEachNamed(const std::function<bool(const Tweener&)>& named,
                                    const std::function<bool(Tweener&)>& act);
    static std::vector<TweenerPtr> Listed(bool playing);
    static void Update(float scaledSeconds, float unscaledSeconds);
};

}  // namespace Tween
