#pragma once
// The open record of a window on the window stack: how it was opened (flags, data,
// animations, ready callback) and whether it has been closed, hidden or for good.
//
// Initialize binds the data, loads the window's assets at once (when there is an asset
// manager), resolves them and lays the window out, then raises Initialized. Show, unless the
// record is closed, calls the ready callback and hands the open animations over.

#include <functional>
#include <memory>
#include <span>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "framework/ui/toolkit/windows/OpenWindowParameters.h"
#include "platform/engine/GameObject.h"

namespace Framework::QuorWin {

class QRWContainer;
class QRWElement;

class OpenWindowInfo {
public:
    // Plays animations on an element and, when given, calls `onComplete` at their end. Set
    // by an animation layer; without it the animations go to the element's AnimateElement.
    using AnimateElementHook = std::function<void(QRWElement& element, std::span<const std::shared_ptr<QRWAnimation>>,
                                                  std::function<void(QRWElement&)> onComplete)>;
    static inline AnimateElementHook AnimateElement;
    // Hands the animations to the hook, or else to the element (nothing without animations).
    static void Animate(QRWElement& element, const QRWAnimations& animations,
                        std::function<void(QRWElement&)> onComplete = nullptr);

    // An empty window's record: every flag false, nothing to bind, play or call.
    OpenWindowInfo(std::shared_ptr<QRWContainer> window, Engine::GameObject* parent);
    explicit OpenWindowInfo(const OpenWindowParameters& parameters);

    const std::shared_ptr<QRWContainer>& Window() const { return _window; }
    bool HideOnClose() const { return _hideOnClose; }
    bool LockView() const { return _lockView; }
    bool CanBeCurrent() const { return _canBeCurrent; }
    bool AlwaysOnTop() const { return _alwaysOnTop; }
    const QRWAnimations& Animations() const { return _animations; }

    bool IsHiddenFromClose = false;
    bool IsClosed = false;
    HandlerList<> Initialized;

    void Initialize();
    void Show();

private:
    void Attach(Engine::GameObject* parent);

    std::shared_ptr<QRWContainer> _window;
    QRWAnimations _animations;
    bool _hideOnClose = false;
    bool _lockView = false;
    Any _dataContext;
    WindowReadyCallback _readyCallback;
    bool _canBeCurrent = false;
    bool _alwaysOnTop = false;
};

}  // namespace Framework::QuorWin
