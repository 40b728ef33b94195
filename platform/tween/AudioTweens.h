#pragma once
// Tweens of an audio source. Each one is on the timeline like any tween (Tweens.h), has the
// source as its target (so Tweens::Pause, Play, Complete and Kill of the source reach it; a
// kill leaves the volume where it stands), reads its start on its first update, and changes
// nothing once the source has been destroyed.

#include "platform/engine/audio/AudioSource.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class AudioTweens {
public:
    // The source's volume to `to` (0 to 1) over `duration` seconds.
    static TweenerPtr Fade(Engine::AudioSource& source, float to, float duration);
};

}  // namespace Tween
