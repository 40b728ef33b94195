#pragma once
// The caption style fields a label takes from a label record, a button record or another
// label, all of which name them alike (a source without a vertical alignment leaves the
// label's). The text and its colour go through their setters, text first.

#include "framework/ui/toolkit/widgets/QRWLabel.h"

namespace Framework::QuorWin::Internal {

template <class Source>
void CopyLabelStyle(QRWLabel& label, const Source& source, const std::optional<std::string>& text,
                    const std::optional<std::string>& textColor) {
    label.SetText(text);
    label.TextSize = source.TextSize;
    label.SetTextColor(textColor);
    label.FontPath = source.FontPath;
    label.TextAlignment = source.TextAlignment;
    if constexpr (requires { source.VerticalAlign; }) label.VerticalAlign = source.VerticalAlign;
    label.Overflow = source.Overflow;
    label.TopGradientColor = source.TopGradientColor;
    label.BottomGradientColor = source.BottomGradientColor;
    label.StrokeOrShadowColor = source.StrokeOrShadowColor;
    label.Effect = source.Effect;
    label.EffectX = source.EffectX;
    label.EffectY = source.EffectY;
    label.MaxLine = source.MaxLine;
    label.SpaceX = source.SpaceX;
    label.SpaceY = source.SpaceY;
}

}  // namespace Framework::QuorWin::Internal
