#pragma once
// How a window is opened from the registry (a plain value, passed by copy): the name, the
// flags, the data bound at initialisation, the animations played when it is shown and the
// callback called then. The opening fills in Window, WindowInfo and Parent.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/ui/toolkit/windows/WindowInfo.h"
#include "platform/engine/GameObject.h"

namespace Framework::QuorWin {

class QRWAnimation;
class QRWContainer;

// Animations handed to an element when a window is shown or closed; none when absent.
using QRWAnimations = std::optional<std::vector<std::shared_ptr<QRWAnimation>>>;
using WindowReadyCallback = std::function<void(QRWContainer&)>;

struct OpenWindowParameters {
    OpenWindowParameters() = default;
    OpenWindowParameters(std::string windowName, bool alwaysOnTop, bool canBeCurrent)
        : WindowName(std::move(windowName)), AlwaysOnTop(alwaysOnTop), CanBeCurrent(canBeCurrent) {}

    std::string WindowName;
    bool HideOnClose = false;
    bool LockView = false;
    Any DataContext;
    QRWAnimations OpenAnimation;
    WindowReadyCallback ReadyCallback;
    // Replaced by the opening with the window root.
    Engine::GameObject* Parent = nullptr;
    bool AlwaysOnTop = false;
    bool CanBeCurrent = false;
    std::shared_ptr<QRWContainer> Window;
    std::optional<QuorWin::WindowInfo> WindowInfo;
};

}  // namespace Framework::QuorWin
