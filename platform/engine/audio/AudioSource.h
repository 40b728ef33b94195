#pragma once
// A source that plays an audio clip on its object. Nothing is heard here: the source records
// its clip, volume (0 to 1), priority (0, the most important, to 256; 128 unless set), pitch
// (1 unless set), minimum and maximum distance (1 and 500), spatial blend (0 heard without
// position to 1 fully positional; 0 unless set), rolloff mode, reverb-zone bypass, output
// group, loop and play at creation (both off unless set), which copies take along, and
// whether it plays and where it is in the clip (copies start stopped, at the start).
//
// The playback clock: the play position (`time`, seconds of the clip) advances with the
// scaled frame time times the pitch while the source plays, from the frame after the one it
// started in. Once it reaches the clip's length the source stops and rewinds, or, looping,
// wraps round and plays on; a clip of unknown length (0) or no clip plays until stopped. Play
// starts from the start, except after Pause, where it goes on from the position the source
// was paused at; Stop rewinds. PlayDelayed plays the same way once that much scaled game time
// has passed (counted from the frame of the call, in the source's frame update); a Stop or
// Pause before then cancels it, and a source that was not playing reports isPlaying false
// until it starts. With play at creation set, a source that has a clip plays each time it
// starts running (added running, enabled, or its object activated).
//
// A source may have one watcher (not copied), told with its token whenever the source may
// have stopped being busy: a stop, a pause, the end of its clip, or a new clip. The watcher
// takes itself off (SetWatcher(nullptr)) before it goes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Engine {

// How loudness falls with distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSourceWatcher {
public:
    virtual void AudioSourceMayBeIdle(std::uint32_t token) = 0;

protected:
    ~AudioSourceWatcher() = default;
};

class AudioSource final : public Behaviour {
public:
    // nullptr without a clip or once it is gone.
    AudioClip* clip() const { return _clip.Get(); }
    void SetClip(const AudioClip* value) {
        _clip = Handle<AudioClip>(value);
        Changed();
    }

    float volume() const { return _volume; }
    void SetVolume(float value) { _volume = std::clamp(value, 0.0f, 1.0f); }
    int priority() const { return _priority; }
    void SetPriority(int value) { _priority = std::clamp(value, 0, 256); }
    // -3 to 3.
    float pitch() const { return _pitch; }
    void SetPitch(float value) { _pitch = std::clamp(value, -3.0f, 3.0f); }
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float value) { _minDistance = std::max(value, 0.0f); }
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float value) { _maxDistance = std::max(value, 0.0f); }
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float value) { _spatialBlend = std::clamp(value, 0.0f, 1.0f); }
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) { _rolloffMode = value; }
    bool bypassReverbZones() const { return _bypassReverbZones; }
    void SetBypassReverbZones(bool value) { _bypassReverbZones = value; }
    // nullptr for the default output, or once the group is gone.
    AudioMixerGroup* outputAudioMixerGroup() const { return _output.Get(); }
    void SetOutputAudioMixerGroup(const AudioMixerGroup* value) { _output = Handle<AudioMixerGroup>(value); }
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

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
        Changed();
    }
    void Pause() {
        // A source that is neither playing nor paused stays stopped (its next Play starts over).
        _paused = _playing || _paused;
        _playing = false;
        _delayed = false;
        Changed();
    }
    bool isPlaying() const { return _playing; }
    // A PlayDelayed is waiting for its time.
    bool isPlayScheduled() const { return _delayed; }
    int playCount() const { return _plays; }
    // The play position in seconds.
    float time() const { return _time; }

    AudioSourceWatcher* watcher() const { return _watcher; }
    std::uint32_t watchToken() const { return _watchToken; }
    void SetWatcher(AudioSourceWatcher* watcher, std::uint32_t token = 0) {
        _watcher = watcher;
        _watchToken = token;
    }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<AudioSource>();
        copy->_clip = _clip;
        copy->_volume = _volume;
        copy->_priority = _priority;
        copy->_pitch = _pitch;
        copy->_minDistance = _minDistance;
        copy->_maxDistance = _maxDistance;
        copy->_spatialBlend = _spatialBlend;
        copy->_rolloffMode = _rolloffMode;
        copy->_bypassReverbZones = _bypassReverbZones;
        copy->_output = _output;
        copy->_loop = _loop;
        copy->_playOnAwake = _playOnAwake;
        return copy;
    }

protected:
    void OnEnable() override {
        if (_playOnAwake && _clip.IsAlive()) Play();
    }
    void Update() override {
        // The frame's time passed before a start within the frame.
        if (_playing && _playFrame != Time::frameCount()) Advance(Time::deltaTime() * std::abs(_pitch));
        if (_delayed && Time::timeAsDouble() >= _playAt) Play();
    }

private:
    void Advance(float seconds) {
        _time += seconds;
        const AudioClip* clip = _clip.Get();
        const float length = clip != nullptr ? clip->length() : 0;
        if (!(length > 0) || _time < length) return;
        if (_loop) {
            _time = std::fmod(_time, length);
        } else {
            _playing = false;
            _time = 0;
            Changed();
        }
    }
    void Changed() {
        if (_watcher != nullptr) _watcher->AudioSourceMayBeIdle(_watchToken);
    }

    Handle<AudioClip> _clip;
    float _volume = 1;
    int _priority = 128;
    float _pitch = 1;
    float _minDistance = 1;
    float _maxDistance = 500;
    float _spatialBlend = 0;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    bool _bypassReverbZones = false;
    Handle<AudioMixerGroup> _output;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _playing = false;
    bool _paused = false;
    bool _delayed = false;
    double _playAt = 0;
    int _playFrame = 0;
    float _time = 0;
    int _plays = 0;
    AudioSourceWatcher* _watcher = nullptr;
    std::uint32_t _watchToken = 0;
};

}  // namespace Engine
