#pragma once
// The toolkit's shared conversions: colour texts (parsed where they are drawn, cached by
// text), the label markup colour wrap, anchor texts and points, the toolkit's enumerations
// mapped onto the widget kit's settings, and screen rectangles to viewport pixels.
//
// Colour texts are read as ColorHelper::ToColor reads them ("0x" or "#" and hexadecimal
// digits, or bare digits; white when they do not parse, transparent black when empty or
// absent). The caches keep every text and colour seen for the rest of the run. Main thread
// only.

#include <optional>
#include <string>
#include <string_view>

#include "core/util/Rect.h"
#include "framework/ui/toolkit/model/AnchorBitfield.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Color.h"
#include "platform/widgets/KitSettings.h"

namespace Framework::QuorWin {

class QRWContainer;
class QRWElement;

class QRWUtils {
public:
    // Read by element destruction; false unless the application shell sets it.
    static inline bool IsQuittingApplication = false;

    // The colour of the text (cached by the text as written) with its alpha multiplied by
    // the opacity.
    static Engine::Color ColorFromString(const std::optional<std::string>& colorStr, float opacity);
    // The same in 8-bit channels.
    static Engine::Color32 Color32FromString(const std::optional<std::string>& colorStr, float opacity);
    // "0x" and the red, green and blue channels times 255, truncated, as upper-case
    // hexadecimal of at least two digits each (alpha is not written); cached by colour.
    static std::string ColorToString(const Engine::Color& color);
    // Each channel of a hexadecimal colour text (with or without "0x") moved by
    // additiveValue × 255, truncated, and written as "X2" without a prefix; not clamped.
    // A text that is not a hexadecimal number is a FormatException.
    static std::string StringColorAdditive(const std::string& colorStr, float additiveValue);
    // result = value; true when the value starts with a colour mark "[RRGGBB]" (its first
    // "[" seven characters before its first "]"): unchanged when the mark is `color`,
    // otherwise wrapped as "[color]value[-]". False for an empty value or color.
    static bool ConvertBBCode(const std::optional<std::string>& value, const std::optional<std::string>& color,
                              std::optional<std::string>& result);

    // Flag names separated by commas, case ignored (numbers accepted); None for an absent
    // or empty text. An unknown name is an ArgumentException.
    static AnchorBitfield ConvertAnchorBitField(const std::optional<std::string>& anchor);
    // The same without the exception: absent for a text with an unknown name, which
    // `unknown` (when given) is then set to (a view into the text).
    static std::optional<AnchorBitfield> TryConvertAnchorBitField(const std::optional<std::string>& anchor,
                                                                  std::string_view* unknown = nullptr);
    // "Top, Bottom, Left, Right" order of the set flags; "None" when none is.
    static std::string ConvertAnchorBitField(AnchorBitfield anchor);
    static AnchorBitfield ConvertAnchorPoint(QRWAnchorPoint anchorPoint);

    // The widget kit's setting of the same name; a number outside the enumeration gives the
    // setting said for each.
    static Widgets::Pivot ConvertLabelVerticalAlign(QRWLabelVerticalAlign value);  // Center
    static Widgets::FillDirection ConvertFillDirection(QRWScrollBarDirection value);  // LeftToRight
    static Widgets::ScrollMovement ConvertScrollMovement(QRWScrollMovement value);  // Horizontal
    static Widgets::StretchStyle ConvertStretch(QRWStretch value);                  // None
    static Widgets::LabelOverflow ConvertOverflow(QRWLabelOverflow value);          // ShrinkContent
    static Widgets::InputValidation ConvertValidationType(QRWValidationType value);  // None
    static Widgets::KeyboardType ConvertKeyboardType(QRWKeyboardType value);        // Default
    static Widgets::InputType ConvertInputType(QRWInputType value);                // Standard
    static Widgets::LabelEffect ConvertLabelEffect(QRWLabelEffect value);          // None
    static Widgets::TextAlignment ConvertTextAlignment(QRWTextAlignment value);    // Center
    static Widgets::ReturnKeyBehaviour ConvertKeyboardButtonType(QRWReturnKeyBehaviour value);  // Default

    // A rectangle in pixels around the screen centre to pixels from the bottom left (or,
    // with origineTop, from the top left, y down), plus the margin rectangle.
    static Geometry::Rect GetRectScreenToViewport(const Geometry::Rect& rect, bool origineTop,
                                                  const Geometry::Rect& margin);

    // From the element up through its parents, the first scroller (a scroll area or a scroll
    // content): scroller is set to it and the answer is true; else scroller is nullptr.
    static bool IsInScroller(QRWElement* element, QRWContainer*& scroller);
};

}  // namespace Framework::QuorWin
