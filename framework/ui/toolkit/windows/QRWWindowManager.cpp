#include "framework/ui/toolkit/windows/QRWWindowManager.h"

#include <cmath>

#include "platform/base/Exception.h"

namespace Framework::QuorWin {

void QRWWindowManager::RegisterWindow(const WindowList& windowList, const std::string&) {
    const float width = std::ceil(_layoutSize.x);
    const float height = _layoutSize.y;
    // A zero height leaves the ratio undefined: the adapter stays 1.
    const bool narrower = height != 0 && width / height < LayoutAspectRatioReference;
    LayoutAspectAdapter = narrower ? width / height / LayoutAspectRatioReference : 1;
    for (const std::shared_ptr<QRWContainerModel>& window : windowList) {
        if (!window) throw Base::ArgumentNullException("window");
        window->Width = width;
        window->Height = height;
        if (!window->Id) throw Base::ArgumentNullException("key");
        if (!window->Id->empty() && HasModel(window->Id)) UnregisterWindow(*window);
        _windowModels.insert_or_assign(*window->Id, WindowInfo(window));
    }
}

void QRWWindowManager::UnregisterWindow(const QRWContainerModel& window) {
    if (window.Id) _windowModels.erase(*window.Id);
}

void QRWWindowManager::UnregisterWindow(const std::string& id) {
    _windowModels.erase(id);
}

bool QRWWindowManager::HasModel(const std::optional<std::string>& name) const {
    return name && !name->empty() && _windowModels.contains(*name);
}

std::shared_ptr<QRWContainerModel> QRWWindowManager::GetModel(const std::optional<std::string>& name) const {
    if (!name || name->empty()) return nullptr;
    auto it = _windowModels.find(*name);
    return it == _windowModels.end() ? nullptr : it->second.Window();
}

}  // namespace Framework::QuorWin
