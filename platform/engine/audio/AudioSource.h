#pragma once
// A source that plays an audio clip on its object. Nothing is heard here: the source records
// its clip, volume (0 to 1), priority (0, the most important, to 256; 128 unless set) and
// whether it plays, which copies take along (copies start stopped).

#include <algorithm>
#include <memory>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Engine {

class AudioSource final : public Behaviour {
public:
    // nullptr without a clip or once it is gone.
    AudioClip* clip() const { return _clip.Get(); }
    void SetClip(const AudioClip* value) { _clip = Handle<AudioClip>(value); }

    float volume() const { return _volume; }
    void SetVolume(float value) { _volume = std::clamp(value, 0.0f, 1.0f); }
    int priority() const { return _priority; }
    void SetPriority(int value) { _priority = std::clamp(value, 0, 256); }

    void Play() {
        _playing = true;
        ++_plays;
    }
    void Stop() { _playing = false; }
    void Pause() { _playing = false; }
    bool isPlaying() const { return _playing; }
    int playCount() const { return _plays; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<AudioSource>();
        copy->_clip = _clip;
        copy->_volume = _volume;
        copy->_priority = _priority;
        return copy;
    }

private:
    Handle<AudioClip> _clip;
    float _volume = 1;
    int _priority = 128;
    bool _playing = false;
    int _plays = 0;
};

}  // namespace Engine
