#pragma once
// The layout record of a scroll bar, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWScrollBarModel : public QRWContainerModel {
public:
    QRWScrollBarModel() = default;

    std::optional<std::string> ScrollIndicatorColor;
    QRWScrollBarDirection Direction = QRWScrollBarDirection::LeftToRight;

    static void Reflect(TypeBuilder<QRWScrollBarModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollBarModel)
