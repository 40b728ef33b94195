#pragma once
// A linear tween of an image's fill amount to a value, as the reload displays use it. It holds
// the image by handle, so it changes nothing once the image is gone; it has no target.

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Game {

inline Tween::TweenerPtr TweenImageFill(Engine::UI::Image& image, float to, float seconds) {
    const Engine::Handle<Engine::UI::Image> held(&image);
    return Tween::Tweens::To(
        [held] { return held.Get() != nullptr ? held.Get()->fillAmount() : 0.0f; },
        [held](const float& amount) {
            if (Engine::UI::Image* f = held.Get()) f->SetFillAmount(amount);
        },
        to, seconds, Tween::Ease::Linear);
}

}  // namespace Game
