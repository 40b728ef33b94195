/*
 * Turns the touch hub's events, which concern any object, into clicks on one object. Enabling
 * leads to RegisterTouch and disabling to UnregisterTouch, with _isHooked keeping the two paired.
 * A touch that begins on the object sets a flag, and the next touch end consumes it and may raise
 * Click through TriggerClick.
 */
#include "framework/ui/toolkit/elements/ClickDispatcher.h"

#include "framework/ui/input/Finger.h"

namespace Framework::QuorWin::Events {

using UI::Finger;

ClickDispatcher::ClickDispatcher(Engine::GameObject* sceneObject) : _dispatcherSceneObject(sceneObject) {
    // Both handlers are built once and kept as members, so that UnregisterTouch can remove the
    // very ones that were added. They capture this, which ties them to the dispatcher's address
    // and lifetime.
    _handleOnTouchBegan = [this](Engine::GameObject* touched, Engine::Vector3 touchPos, Engine::Vector3 hitPos) {
        HandleOnTouchBegan(touched, touchPos, hitPos);
    };
    _handleOnTouchEnded = [this](Engine::GameObject* touched, Engine::Vector3 touchPos, Engine::Vector3 hitPos) {
        HandleOnTouchEnded(touched, touchPos, hitPos);
    };
    SetActiveSelf(sceneObject && sceneObject->activeSelf());
}

// The hub's lists must not keep handlers of a dispatcher that is gone.
ClickDispatcher::~ClickDispatcher() {
    if (Finger::Exists()) UnregisterTouch();
}

void ClickDispatcher::AddClick(ClickHandler handler) {
    Engine::GameObject* object = _dispatcherSceneObject.Get();
    if (object && object->activeSelf() && _enabled) RegisterTouch();
    _click.Add(std::move(handler));
}

void ClickDispatcher::RemoveClick(const ClickHandler& handler) {
    _click.Remove(handler);
    if (!_click.HasHandlers()) UnregisterTouch();
}

void ClickDispatcher::SetMode(ClickDispatcherMode value) {
    if (value == _mode) return;
    _mode = value;
    if (value == ClickDispatcherMode::Manual)
        UnregisterTouch();
    else if (_click.HasHandlers())
        RegisterTouch();
}

void ClickDispatcher::TriggerClick() { _click.Raise(this, EventArgs::Empty); }

void ClickDispatcher::SetActiveSelf(bool value) {
    if (!value) {
        OnDisable();
    } else if (!_enabled) {
        _enabled = true;
        RegisterTouch();
    }
}

void ClickDispatcher::OnEnable() {
    if (_enabled) return;
    _enabled = true;
    RegisterTouch();
}

void ClickDispatcher::OnDisable() {
    if (!_enabled) return;
    _enabled = false;
    if (Finger::Exists()) UnregisterTouch();
}

void ClickDispatcher::RegisterTouch() {
    // Repeated calls are harmless: a dispatcher already hooked is not subscribed twice, which
    // would handle each touch twice.
    if (_isHooked || _mode != ClickDispatcherMode::Automatic) return;
    Finger* hub = Finger::Instance();
    if (!hub) return;
    hub->OnTouchBegan.Add(_handleOnTouchBegan);
    hub->OnTouchEnded.Add(_handleOnTouchEnded);
    _isHooked = true;
}

void ClickDispatcher::UnregisterTouch() {
    if (!_isHooked) return;
    if (Finger* hub = Finger::Instance()) {
        hub->OnTouchBegan.Remove(_handleOnTouchBegan);
        hub->OnTouchEnded.Remove(_handleOnTouchEnded);
    }
    // Cleared even when there is no hub, so a later RegisterTouch can subscribe to a new one.
    _isHooked = false;
}

void ClickDispatcher::HandleOnTouchBegan(Engine::GameObject* touched, Engine::Vector3, Engine::Vector3) {
    if (touched && touched == _dispatcherSceneObject.Get()) _didStartOnSceneObject = true;
}

void ClickDispatcher::HandleOnTouchEnded(Engine::GameObject* touched, Engine::Vector3, Engine::Vector3) {
    // A touch that begins on this object and ends on another gives no click, nor does one that
    // only ends here.
    const bool click = touched && touched == _dispatcherSceneObject.Get() && _didStartOnSceneObject &&
                       !(Finger::Exists() && Finger::Instance()->DidMoveFinger);
    _didStartOnSceneObject = false;
    if (click) TriggerClick();
}

}  // namespace Framework::QuorWin::Events
