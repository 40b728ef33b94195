/*
 * Takes a window from its opening parameters to being shown: the constructors attach it under a
 * parent and see that it has a panel, Initialize fills it, and Show starts its animations.
 * Initialize has to run before Show if the ready callback is to receive a window with its data
 * bound and its layout done.
 */
#include "framework/ui/toolkit/windows/OpenWindowInfo.h"

#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/widgets/QRWAnimation.h"

namespace Framework::QuorWin {

void OpenWindowInfo::Animate(QRWElement& element, const QRWAnimations& animations,
                             std::function<void(QRWElement&)> onComplete) {
    // Without animations nothing is played and onComplete is not called either.
    if (!animations) return;
    if (AnimateElement) {
        AnimateElement(element, *animations, std::move(onComplete));
    } else if (onComplete) {
        element.AnimateElement(*animations, onComplete);
    } else {
        element.AnimateElement(*animations);
    }
}

OpenWindowInfo::OpenWindowInfo(std::shared_ptr<QRWContainer> window, Engine::GameObject* parent)
    : _window(std::move(window)) {
    Attach(parent);
}

OpenWindowInfo::OpenWindowInfo(const OpenWindowParameters& parameters)
    : _window(parameters.Window),
      _animations(parameters.OpenAnimation),
      _hideOnClose(parameters.HideOnClose),
      _lockView(parameters.LockView),
      _dataContext(parameters.DataContext),
      _readyCallback(parameters.ReadyCallback),
      _canBeCurrent(parameters.CanBeCurrent),
      _alwaysOnTop(parameters.AlwaysOnTop) {
    Attach(parameters.Parent);
}

void OpenWindowInfo::Attach(Engine::GameObject* parent) {
    _window->SetSceneObjectParent(parent ? parent->transform() : nullptr);
    // A window that already has a panel keeps it.
    if (!_window->SceneObjectPanel()) _window->AddPanel();
}

void OpenWindowInfo::Initialize() {
    if (_dataContext.HasValue()) _window->BindData(_dataContext);
    if (AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance())
        assets->LoadAssets(_window->GetRequiredAssets(), true);
    _window->ResolveAsset();
    _window->Update();
    // Raised last, because a listener may show the window from inside this call, as
    // OpenWindowStack does when no sub-window is waiting.
    Initialized.Raise();
}

void OpenWindowInfo::Show() {
    if (IsClosed) return;
    if (_readyCallback) _readyCallback(*_window);
    Animate(*_window, _animations);
}

}  // namespace Framework::QuorWin
