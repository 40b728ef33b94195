#pragma once
// The handle of a playing sound, given out by the sound engine that plays it: through it the
// caller stops, restarts or fades the sound, learns whether it still plays and gives it back
// to its engine. It carries the engine that owns it and the sound's name (which neither
// engine here fills).

#include <functional>
#include <string>

namespace Framework {

class ISoundManagerInterface;

class PlayingSound {
public:
    using Callback = std::function<void()>;

    virtual ~PlayingSound() = default;

    // Lowers the volume to `to` over `duration` seconds, then calls the callback (if any).
    virtual void FadeOut(float duration, float to, Callback callback) = 0;
    // Raises the volume to `to` over `duration` seconds, then calls the callback (if any).
    virtual void FadeIn(float duration, float to, Callback callback) = 0;
    // Starts or restarts the sound.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // A state change for an audio middleware.
    virtual void ChangeState(const std::string& newState) = 0;
    // Gives the handle back to its engine.
    virtual void Release() = 0;
    // The sound has not finished.
    virtual bool IsPlaying() const = 0;
    // A discard for an audio middleware.
    virtual void Discard() = 0;

    // The engine that gave out the handle.
    ISoundManagerInterface* owner = nullptr;
    std::string name;
};

}  // namespace Framework
