#pragma once
// The layout record of a progress bar, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWProgressBarModel : public QRWContainerModel {
public:
    QRWProgressBarModel() = default;

    float Value = 0;
    std::optional<std::string> ProgressionColor;

    static void Reflect(TypeBuilder<QRWProgressBarModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWProgressBarModel)
