/*
 * Fades a source's volume: the constructor fixes a speed, and each Update moves the volume by
 * speed times frame time until it finds the target met, then raises the finished event once.
 */
#include "framework/app/FadeAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.h"

namespace Framework {

FadeAnimation::FadeAnimation(FadeType fadeType, float duration, float target, const Engine::AudioSource* source) {
    // Leaves _source empty, which Update treats as complete.
    if (source == nullptr) return;
    _fadeType = fadeType;
    _duration = duration;
    _target = target;
    _source = Engine::Handle<Engine::AudioSource>(source);
    ComputeStep();
}

void FadeAnimation::ComputeStep() {
    const Engine::AudioSource* source = _source.Get();
    const float distance = std::fabs(source->volume() - _target);
    _step = _duration > 0 ? distance / _duration : std::numeric_limits<float>::infinity();
}

void FadeAnimation::Update() {
    if (_isFinished) return;
    Engine::AudioSource* source = _source.Get();
    bool complete = source == nullptr;
    if (source != nullptr) {
        const float frameTime = Engine::Time::deltaTime();
        // No frame time moves nothing (an endless step times 0 is no number).
        const float change = frameTime > 0 ? _step * frameTime : 0;
        const float volume = source->volume();
        switch (_fadeType) {
            case FadeType::In:
                complete = volume >= _target;
                // The clamp also turns an infinite step into exactly the target.
                if (!complete) source->SetVolume(std::min(volume + change, _target));
                break;
            case FadeType::Out:
                complete = volume <= _target;
                if (!complete) source->SetVolume(std::max(volume - change, _target));
                break;
            default: return;
        }
    }
    // Set before the event, so handlers see IsFinished true and a nested Update returns at once.
    _isFinished = complete;
    if (complete) _finished.Raise(this, EventArgs::Empty);
}

}  // namespace Framework
