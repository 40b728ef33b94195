#pragma once
// The widget kit's settings that the window toolkit maps its own enumerations onto.

namespace Widgets {

// A point of a widget's rectangle that its position refers to.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot's place in the rectangle along x (0 at the left, 0.5 in the middle, 1 at the
// right) and along y (0 at the top, 0.5 in the middle, 1 at the bottom).
inline float PivotShareX(Pivot p) { return static_cast<float>(static_cast<int>(p) % 3) * 0.5f; }
inline float PivotShareY(Pivot p) { return static_cast<float>(static_cast<int>(p) / 3) * 0.5f; }

// How the stretch component sizes its widget to its container.
enum class StretchStyle { None, Horizontal, Vertical, Both, BasedOnHeight, FillKeepingRatio, FitInternalKeepingRatio };

// The direction a progress bar fills in.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The directions a scroll view moves in.
enum class ScrollMovement { Horizontal, Vertical, Unrestricted, Custom };

// What a label does with text that does not fit.
enum class LabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

// What an input accepts.
enum class InputValidation { None, Integer, Float, Alphanumeric, Username, Name };

// The on-screen keyboard an input asks for.
enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };

// How an input shows and corrects its text.
enum class InputType { Standard, AutoCorrect, Password };

// What the return key of an input does.
enum class ReturnKeyBehaviour { Default, Submit, NewLine };

// The effect drawn under a label's text.
enum class LabelEffect { None, Shadow, Outline };

// The horizontal alignment of a label's lines.
enum class TextAlignment { Automatic, Left, Center, Right, Justified };

// The style a label's font is drawn in.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// The states of a button, each with its colour.
enum class ButtonState { Normal, Hover, Pressed, Disabled };

}  // namespace Widgets
