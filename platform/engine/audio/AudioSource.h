#pragma once
// A source that plays an audio clip on its object. Nothing is heard here: the source records
// its clip, volume (0 to 1) and priority (0, the most important, to 256; 128 unless set),
// which copies take along, and whether it plays and where it is in the clip (copies start
// stopped, at the start).
//
// The play position (`time`, seconds) advances with the scaled frame time while the source
// plays, from the frame after the one it started in (the stand-in knows no clip length, so it
// never wraps). Play starts from the start, except after Pause, where it goes on from the
// position the source was paused at; Stop rewinds. PlayDelayed plays the same way once that
// much scaled game time has passed (counted from the frame of the call, in the source's frame
// update); a Stop or Pause before then cancels it, and a source that was not playing reports
// isPlaying false until it starts.

#include <algorithm>
#include <memory>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"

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
        if (!_paused) _time = 0;
        _paused = false;
        _delayed = false;
        _playing = true;
        _playFrame = Time::frameCount();
        ++_plays;
    }
    // Plays (as Play) once `delay` seconds of game time have passed; at once for 0 or less.
    void PlayDelayed(float delay) {
        if (!(delay > 0)) {
            Play();
            return;
        }
        _delayed = true;
        _playAt = Time::timeAsDouble() + delay;
    }
    void Stop() {
        _playing = false;
        _paused = false;
        _delayed = false;
        _time = 0;
    }
    void Pause() {
        // A source that is neither playing nor paused stays stopped (its next Play starts over).
        _paused = _playing || _paused;
        _playing = false;
        _delayed = false;
    }
    bool isPlaying() const { return _playing; }
    // A PlayDelayed is waiting for its time.
    bool isPlayScheduled() const { return _delayed; }
    int playCount() const { return _plays; }
    // The play position in seconds.
    float time() const { return _time; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<AudioSource>();
        copy->_clip = _clip;
        copy->_volume = _volume;
        copy->_priority = _priority;
        return copy;
    }

protected:
    void Update() override {
        // The frame's time passed before a start within the frame.
        if (_playing && _playFrame != Time::frameCount()) _time += Time::deltaTime();
        if (_delayed && Time::timeAsDouble() >= _playAt) Play();
    }

private:
    Handle<AudioClip> _clip;
    float _volume = 1;
    int _priority = 128;
    bool _playing = false;
    bool _paused = false;
    bool _delayed = false;
    double _playAt = 0;
    int _playFrame = 0;
    float _time = 0;
    int _plays = 0;
};

}  // namespace Engine
