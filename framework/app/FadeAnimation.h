#pragma once
// Moves the volume of one audio source linearly toward a target, by a step per second fixed
// at creation from the source's volume then (|volume - target| / duration; a duration of 0 or
// less reaches the target on the first update with frame time), and never beyond the target.
// Completion is reported on the first update that finds the volume already at the target, one
// frame after the update that reached it; a fade whose target is already met (a fade-in to a
// volume below the current one) completes on its first update without touching the volume.
// The frame time is the scaled one, so a fade stands still while the time scale is 0.
//
// A fade made without a source, or whose source is gone, completes on its first update and
// touches nothing.

#include "core/HandlerList.h"
#include "framework/app/ISoundAnimation.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

enum class FadeType { In = 0, Out = 1 };

class FadeAnimation final : public ISoundAnimation {
public:
    FadeAnimation(FadeType fadeType, float duration, float target, const Engine::AudioSource* source);

    FinishedEvent Finished() override { return {_finished, FinishedEvent::Adding::Combine}; }
    void Update() override;
    bool IsFinished() const override { return _isFinished; }

private:
    void ComputeStep();

    FadeType _fadeType = FadeType::In;
    float _duration = 0;
    float _target = 0;
    float _step = 0;
    Engine::Handle<Engine::AudioSource> _source;
    bool _isFinished = false;
    HandlerList<ISoundAnimation*, const EventArgs&> _finished;
};

}  // namespace Framework
