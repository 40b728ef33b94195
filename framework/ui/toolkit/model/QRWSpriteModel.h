#pragma once
// The layout record of a sprite of an atlas, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWSpriteModel : public QRWContainerModel {
public:
    QRWSpriteModel() = default;

    std::optional<std::string> spriteName;
    std::optional<std::string> AtlasName;
    bool PixelPefect = false;

    static void Reflect(TypeBuilder<QRWSpriteModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWSpriteModel)
