#pragma once
// The click adapter of one element: it listens to the touch hub (Finger) and reports a click
// when a touch begins and ends on the element's scene object without the finger having moved
// beyond the hub's tolerance. Any touch end clears the start.
//
// It is hooked to the hub (both touch handlers subscribed) while it is enabled, in Automatic
// mode and has a Click handler: SetActiveSelf(false) (the element hidden), Manual mode or
// the removal of the last handler unhooks it. In Manual mode its owner calls TriggerClick.
// Main thread only.

#include "core/EventArgs.h"
#include "core/HandlerList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Framework::QuorWin::Events {

enum class ClickDispatcherMode : int { Automatic = 0, Manual = 1 };

class ClickDispatcher {
public:
    using ClickHandler = Handler<ClickDispatcher*, const EventArgs&>;

    explicit ClickDispatcher(Engine::GameObject* sceneObject);
    ~ClickDispatcher();
    ClickDispatcher(const ClickDispatcher&) = delete;
    ClickDispatcher& operator=(const ClickDispatcher&) = delete;

    // Hooks the dispatcher when its object is active by itself and it is enabled, then adds
    // the handler.
    void AddClick(ClickHandler handler);
    // Removes the handler; the dispatcher is unhooked once no handler is left.
    void RemoveClick(const ClickHandler& handler);
    int ClickHandlerCount() const { return _click.Count(); }

    ClickDispatcherMode Mode() const { return _mode; }
    void SetMode(ClickDispatcherMode value);
    // Raises Click with this dispatcher as sender.
    void TriggerClick();
    void SetActiveSelf(bool value);
    void OnEnable();
    void OnDisable();
    void RegisterTouch();
    void UnregisterTouch();
    void HandleOnTouchBegan(Engine::GameObject* touched, Engine::Vector3 touchPos, Engine::Vector3 hitPos);
    void HandleOnTouchEnded(Engine::GameObject* touched, Engine::Vector3 touchPos, Engine::Vector3 hitPos);

    bool enabled() const { return _enabled; }
    bool isHooked() const { return _isHooked; }

private:
    ClickDispatcherMode _mode = ClickDispatcherMode::Automatic;
    bool _isHooked = false;
    bool _didStartOnSceneObject = false;
    bool _enabled = false;
    Engine::Handle<Engine::GameObject> _dispatcherSceneObject;
    HandlerList<ClickDispatcher*, const EventArgs&> _click;
    Handler<Engine::GameObject*, Engine::Vector3, Engine::Vector3> _handleOnTouchBegan, _handleOnTouchEnded;
};

}  // namespace Framework::QuorWin::Events
