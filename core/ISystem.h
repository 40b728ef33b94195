#pragma once
// A service that wants a call every frame from the update loop (SystemUpdater::AddSystem).
// The update loop does not own its systems: remove a system before destroying it.

namespace Framework {

class ISystem {
public:
    virtual ~ISystem() = default;
    // Once per frame, in registration order.
    virtual void Update() = 0;
    // When the application quits.
    virtual void OnQuit() = 0;
    // When the application is paused (true) or resumed (false).
    virtual void OnPause(bool status) = 0;
};

}  // namespace Framework
