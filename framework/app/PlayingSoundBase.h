#pragma once
// What both handle kinds of sounds played by an engine audio source share: the source, the
// handle's own count of the frame time played against the clip's length, its running
// animations (fades) and its end event.
//
// Update advances the handle by one frame: nothing once finished; otherwise the scaled frame
// time is added to the time played and the handle is finished once that reaches the length;
// every animation is updated, walking the list by index from the first; once finished,
// Finished is raised, and a looping source starts the count again, so that a looping sound
// raises Finished once per pass. The time counted is the frame time, not the source's play
// position: pauses, pitch and a delayed start change nothing. Whoever holds the handle drives
// it (the default engine's source objects do; nothing drives a clip-list handle).
//
// A finished animation is removed by moving the last one into its place, then its callback
// runs; the animation moved into the freed place is updated from the next frame on. An
// animation finishing that the handle does not hold is an invalid operation.
//
// Play, Stop and Pause do nothing without a source. ChangeState and Discard only write their
// trace under "Sound".

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "framework/app/FadeAnimation.h"
#include "framework/app/ISoundAnimation.h"
#include "framework/app/PlayingSound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

class PlayingSoundBase : public PlayingSound {
public:
    static constexpr int InitialAnimationSize = 2;

    void FadeOut(float duration, float to, Callback callback) override {
        CreateFade(FadeType::Out, duration, to, std::move(callback));
    }
    void FadeIn(float duration, float to, Callback callback) override {
        CreateFade(FadeType::In, duration, to, std::move(callback));
    }
    void Play() override;
    void Stop() override;
    void Pause();
    // Stop, then Release, when the handle has a source.
    void StopAndRelease();
    // The owner engine's ReleaseSound with this handle.
    void Release() override;
    void ChangeState(const std::string& newState) override;
    void Discard() override;

    // A fade of the source, run by Update until it finishes; then the callback.
    void CreateFade(FadeType fadeType, float duration, float to, Callback callback);
    void Update();

    bool IsPlaying() const override { return !_finished; }
    bool IsFinished() const { return _finished; }
    bool IsAutoRelease() const { return _autoRelease; }
    // The source's object; nullptr without a source.
    Engine::GameObject* SourceObject() const;

    EventAccess<> Finished() { return {_finishedEvent, EventAccess<>::Adding::Combine}; }

    // Clears the handle for reuse: no source, not finished, not auto-released, no
    // animations, no time or length.
    void Reset();

protected:
    PlayingSoundBase() = default;
    explicit PlayingSoundBase(ISoundManagerInterface* engine) { owner = engine; }

    Engine::Handle<Engine::AudioSource> _source;
    bool _finished = false;
    bool _autoRelease = false;
    float _time = 0;
    float _length = 0;
    std::vector<std::pair<std::shared_ptr<ISoundAnimation>, Callback>> _animations;

private:
    void OnAnimationFinished(ISoundAnimation* sender);
    // The index of the animation in the list, -1 when absent.
    int FindAnimationIndex(const ISoundAnimation* animation) const;

    HandlerList<> _finishedEvent;
    // Subscribed to each animation's end (made with the first fade).
    Handler<ISoundAnimation*, const EventArgs&> _onAnimationFinished;
};

}  // namespace Framework
