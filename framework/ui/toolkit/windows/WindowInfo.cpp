#include "framework/ui/toolkit/windows/WindowInfo.h"

#include "platform/base/Exception.h"

namespace Framework::QuorWin {

WindowInfo::WindowInfo(std::shared_ptr<QRWContainerModel> window) {
    if (!window) throw Base::ArgumentNullException("window");
    _id = window->Id;
    _model = std::move(window);
}

}  // namespace Framework::QuorWin
