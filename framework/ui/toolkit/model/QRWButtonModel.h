#pragma once
// The layout record of a button (a container with a caption label), with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

class QRWButtonModel : public QRWContainerModel {
public:
    QRWButtonModel() = default;

    std::optional<std::string> Text;
    std::optional<std::string> TextColor;
    std::optional<std::string> FontPath;
    std::int32_t TextSize = 12;
    QRWTextAlignment TextAlignment = QRWTextAlignment::Center;
    QRWLabelOverflow Overflow = QRWLabelOverflow::ShrinkContent;
    std::optional<std::string> TopGradientColor;
    std::optional<std::string> BottomGradientColor;
    std::optional<std::string> StrokeOrShadowColor;
    QRWLabelEffect Effect = QRWLabelEffect::None;
    float EffectX = 0;
    float EffectY = 0;
    std::int32_t SpaceX = 0;
    std::int32_t SpaceY = 0;
    std::int32_t MaxLine = 0;

    static void Reflect(TypeBuilder<QRWButtonModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWButtonModel)
