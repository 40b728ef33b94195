#pragma once
// The layout record of a container element, and the root record of every window: its child
// records in order. The widget records (button, image, label, progress bar, scroll area,
// scroll bar, sprite, object view) derive from it.

#include <memory>
#include <vector>

#include "framework/ui/toolkit/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWContainerModel : public QRWElementModel {
public:
    QRWContainerModel() = default;

    std::vector<std::shared_ptr<QRWElementModel>> Children;

    static void Reflect(TypeBuilder<QRWContainerModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWContainerModel)
