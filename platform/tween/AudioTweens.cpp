/*
 * Fades the volume through a generic value tween whose getter and setter both reach the source by
 * handle, so a fade that outlives its source reads 0 and sets nothing.
 */
#include "platform/tween/AudioTweens.h"

#include "platform/engine/Handle.h"
#include "platform/tween/Tweens.h"

namespace Tween {

TweenerPtr AudioTweens::Fade(Engine::AudioSource& source, float to, float duration) {
    const Engine::Handle<Engine::AudioSource> handle(&source);
    TweenerPtr tween = Tweens::To(
        [handle] {
            const Engine::AudioSource* s = handle.Get();
            return s != nullptr ? s->volume() : 0.0f;
        },
        [handle](const float& volume) {
            if (Engine::AudioSource* s = handle.Get()) s->SetVolume(volume);
        },
        to, duration);
    tween->SetTarget(&source);
    return tween;
}

}  // namespace Tween
