/*
 * Holds the text, font, colours and fitting options of a text element as plain values, which
 * QRWEditTextModel inherits.
 */
#pragma once
// The layout record of a text element, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

// QRWButtonModel repeats most of these fields instead of inheriting them, so a change to a shared
// one has to be made in both.
class QRWLabelModel : public QRWContainerModel {
public:
    QRWLabelModel() = default;

    std::optional<std::string> Text;
    std::int32_t TextSize = 12;
    std::optional<std::string> FontPath;
    std::optional<std::string> TextColor;
    // Center is stored as 1 here but as 0 in VerticalAlign, so the numbers of the two fields are
    // not interchangeable.
    QRWTextAlignment TextAlignment = QRWTextAlignment::Center;
    // Each gradient end is optional by itself; the record does not tie one to the other.
    std::optional<std::string> TopGradientColor;
    std::optional<std::string> BottomGradientColor;
    std::optional<std::string> StrokeOrShadowColor;
    QRWLabelEffect Effect = QRWLabelEffect::None;
    QRWLabelVerticalAlign VerticalAlign = QRWLabelVerticalAlign::Center;
    QRWLabelOverflow Overflow = QRWLabelOverflow::ShrinkContent;
    float EffectX = 0;
    float EffectY = 0;
    std::int32_t SpaceX = 0;
    std::int32_t SpaceY = 0;
    std::int32_t MaxLine = 0;

    static void Reflect(TypeBuilder<QRWLabelModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWLabelModel)
