#pragma once
// The layout record of a scroll area, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWScrollAreaModel : public QRWContainerModel {
public:
    QRWScrollAreaModel() = default;

    float SoftnessX = 0;
    float SoftnessY = 0;
    float ContentOffsetX = 0;
    float ContentOffsetY = 0;
    std::optional<std::string> ScrollHorizontalId;
    std::optional<std::string> ScrollVerticalId;
    QRWScrollMovement ScrollMovement = QRWScrollMovement::Horizontal;
    QRWAnchorPoint ContentAnchorPoint = QRWAnchorPoint::TopLeft;
    bool InfiniteScroll = false;
    bool DisableDragIfFits = false;
    bool UseOptimisation = false;

    static void Reflect(TypeBuilder<QRWScrollAreaModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollAreaModel)
