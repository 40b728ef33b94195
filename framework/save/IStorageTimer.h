#pragma once
// The save timer of a storage: advanced once a frame, it says whether a timed save is due.

namespace Framework::Save {

class IStorageTimer {
public:
    virtual ~IStorageTimer() = default;
    virtual void Update() = 0;
    virtual bool IsTriggered() const = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool value) = 0;
    virtual float CurrentTime() const = 0;
};

}  // namespace Framework::Save
