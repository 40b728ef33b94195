#include "framework/ui/toolkit/windows/WindowInfo.h"

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

WindowInfo::WindowInfo(std::shared_ptr<QRWContainerModel> window, std::optional<std::string> origin)
    : _origin(std::move(origin)) {
    if (!window) throw Base::ArgumentNullException("window");
    _id = window->Id;
    _model = std::move(window);
}

std::shared_ptr<QRWContainer> WindowInfo::GetCopy() const {
    std::shared_ptr<QRWElement> element = QRWFactory::Create(_model);
    auto window = std::dynamic_pointer_cast<QRWContainer>(element);
    if (!window) {
        if (element) element->Destroy();
        throw Base::InvalidCastException();
    }
    window->SetRootWindow(window);
    return window;
}

void WindowInfo::BakeModelHierarchy(QRWElementModel& record, const std::optional<std::string>& parentHierarchy) {
    const std::string id = record.Id.value_or("");
    record.hierarchyPath = !parentHierarchy || parentHierarchy->empty() ? id : *parentHierarchy + "." + id;
    if (auto* container = dynamic_cast<QRWContainerModel*>(&record))
        for (const std::shared_ptr<QRWElementModel>& child : container->Children)
            if (child) BakeModelHierarchy(*child, record.hierarchyPath);
}

}  // namespace Framework::QuorWin
