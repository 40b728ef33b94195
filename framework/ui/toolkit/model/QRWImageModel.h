#pragma once
// The layout record of a texture element, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWImageModel : public QRWContainerModel {
public:
    QRWImageModel() = default;

    std::optional<std::string> Uri;
    float UVRectX = 0;
    float UVRectY = 0;
    float UVRectWidth = 1;
    float UVRectHeight = 1;
    bool PixelPefect = false;

    static void Reflect(TypeBuilder<QRWImageModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWImageModel)
