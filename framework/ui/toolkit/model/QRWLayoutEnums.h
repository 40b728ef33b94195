/*
 * Defines the choices a layout record can hold and describes each of them to the type registry by
 * name. Every enum has a matching TypeDescription specialisation that pairs the registered text of
 * a member with its enumerator. The specialisations come before the extern lines at the end, which
 * refer to the same types. Since the numbers are stored in layout files, existing members must
 * keep theirs.
 */
#pragma once
// The enumerations of window layouts, 32-bit signed, numbered as layout files store them.
// Their keys in the game-data type model are 54 to 66 in this order; QRWAnchorPoint is
// stored as a plain number (any int32 is kept), the others accept only their members.

#include <cstdint>

#include "framework/data/TypeInstance.h"

namespace Framework::QuorWin {

// Zero means Left, while label and button records start at Center, so a zeroed value is not the
// same as a default one.
enum class QRWTextAlignment : std::int32_t { Left = 0, Center = 1, Right = 2 };
// ShrinkContent, numbered 0, is the starting value in both label and button records.
enum class QRWLabelOverflow : std::int32_t { ShrinkContent = 0, ResizeFreely = 1, ResizeHeight = 2, ClampContent = 3 };
enum class QRWLabelEffect : std::int32_t { None = 0, Outline = 1, Shadow = 2 };
// Element records start at Both, which is 2 and not 0. After None the members run alphabetically,
// so a new one belongs at the end: slotting it in by name would renumber those after it.
enum class QRWStretch : std::int32_t { None = 0, BasedOnHeight = 1, Both = 2, FillKeepingRatio = 3, FitInternalKeepingRatio = 4, Horizontal = 5, Vertical = 6 };
// The numbers do not follow the position on screen: Center comes before Top and Bottom, so they
// cannot be compared as an order.
enum class QRWLabelVerticalAlign : std::int32_t { Center = 0, Top = 1, Bottom = 2 };
enum class QRWInputType : std::int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
// The spelling of NumberAndPonctuation is repeated in the registered name below; the two are
// separate strings of code and have to be kept in step by hand.
enum class QRWKeyboardType : std::int32_t { Default = 0, AsciiCapable = 1, NumberAndPonctuation = 2, Url = 3, NumberPad = 4, PhonePad = 5, NamePhonePad = 6, Email = 7 };
enum class QRWValidationType : std::int32_t { None = 0, Integer = 1, Float = 2, AlphaNumeric = 3, Username = 4, Name = 5 };
// Default is a member of its own, distinct from NewLine and Submit, so a record can leave the
// choice open.
enum class QRWReturnKeyBehaviour : std::int32_t { Default = 0, NewLine = 1, Submit = 2 };
// Horizontal and Vertical are 0 and 1 here but 5 and 6 in QRWStretch, so a number must not be
// carried from one enum to the other.
enum class QRWScrollMovement : std::int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
// Numbered row by row from the top left, three to a row: the value divided by 3 is the row and the
// remainder is the column. Right is 5, so row 1 and column 2; BottomLeft is 6, so row 2 and column
// 0. As any int32 is kept, code using a value must also cope with numbers outside 0 to 8.
enum class QRWAnchorPoint : std::int32_t { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };
// Opposite directions add up to 3: LeftToRight 0 with RightToLeft 3, and BottomToTop 1 with
// TopToBottom 2.
enum class QRWScrollBarDirection : std::int32_t { LeftToRight = 0, BottomToTop = 1, TopToBottom = 2, RightToLeft = 3 };
enum class QRWCameraMode : std::int32_t { Perspective = 0, Ortographic = 1 };

}  // namespace Framework::QuorWin

// An enum cannot carry a static Reflect member as the record classes do, so its description is a
// specialisation outside the type. It has to be declared before anything instantiates the template
// for this enum.
template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWTextAlignment> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWTextAlignment>& t) {
        using E = Framework::QuorWin::QRWTextAlignment;
        // The name is registered under the full namespace, with the enum's own name as the second
        // part.
        t.Name("Framework.QuorWin", "QRWTextAlignment")
            .Value("Left", E::Left)
            .Value("Center", E::Center)
            .Value("Right", E::Right);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWLabelOverflow> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWLabelOverflow>& t) {
        using E = Framework::QuorWin::QRWLabelOverflow;
        // The compiler does not check this list against the enum; a new member needs both an
        // enumerator and a Value line.
        t.Name("Framework.QuorWin", "QRWLabelOverflow")
            .Value("ShrinkContent", E::ShrinkContent)
            .Value("ResizeFreely", E::ResizeFreely)
            .Value("ResizeHeight", E::ResizeHeight)
            .Value("ClampContent", E::ClampContent);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWLabelEffect> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWLabelEffect>& t) {
        using E = Framework::QuorWin::QRWLabelEffect;
        // None is registered like any other member, so "no effect" is an explicit value and not an
        // absent one.
        t.Name("Framework.QuorWin", "QRWLabelEffect")
            .Value("None", E::None)
            .Value("Outline", E::Outline)
            .Value("Shadow", E::Shadow);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWStretch> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWStretch>& t) {
        using E = Framework::QuorWin::QRWStretch;
        // Value lines follow the numeric order of the enum, which makes a forgotten member easy to
        // spot.
        t.Name("Framework.QuorWin", "QRWStretch")
            .Value("None", E::None)
            .Value("BasedOnHeight", E::BasedOnHeight)
            .Value("Both", E::Both)
            .Value("FillKeepingRatio", E::FillKeepingRatio)
            .Value("FitInternalKeepingRatio", E::FitInternalKeepingRatio)
            .Value("Horizontal", E::Horizontal)
            .Value("Vertical", E::Vertical);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWLabelVerticalAlign> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWLabelVerticalAlign>& t) {
        using E = Framework::QuorWin::QRWLabelVerticalAlign;
        // Center is also a member name in QRWTextAlignment and QRWAnchorPoint; the scoped enums
        // keep the three apart.
        t.Name("Framework.QuorWin", "QRWLabelVerticalAlign")
            .Value("Center", E::Center)
            .Value("Top", E::Top)
            .Value("Bottom", E::Bottom);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWInputType> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWInputType>& t) {
        using E = Framework::QuorWin::QRWInputType;
        t.Name("Framework.QuorWin", "QRWInputType")
            .Value("Standard", E::Standard)
            .Value("AutoCorrect", E::AutoCorrect)
            .Value("Password", E::Password);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWKeyboardType> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWKeyboardType>& t) {
        using E = Framework::QuorWin::QRWKeyboardType;
        // Eight members, numbered 0 to 7 in this order.
        t.Name("Framework.QuorWin", "QRWKeyboardType")
            .Value("Default", E::Default)
            .Value("AsciiCapable", E::AsciiCapable)
            .Value("NumberAndPonctuation", E::NumberAndPonctuation)
            .Value("Url", E::Url)
            .Value("NumberPad", E::NumberPad)
            .Value("PhonePad", E::PhonePad)
            .Value("NamePhonePad", E::NamePhonePad)
            .Value("Email", E::Email);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWValidationType> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWValidationType>& t) {
        using E = Framework::QuorWin::QRWValidationType;
        // Integer and Float are only names of members here; the stored value is an int32 for each
        // of them.
        t.Name("Framework.QuorWin", "QRWValidationType")
            .Value("None", E::None)
            .Value("Integer", E::Integer)
            .Value("Float", E::Float)
            .Value("AlphaNumeric", E::AlphaNumeric)
            .Value("Username", E::Username)
            .Value("Name", E::Name);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWReturnKeyBehaviour> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWReturnKeyBehaviour>& t) {
        using E = Framework::QuorWin::QRWReturnKeyBehaviour;
        t.Name("Framework.QuorWin", "QRWReturnKeyBehaviour")
            .Value("Default", E::Default)
            .Value("NewLine", E::NewLine)
            .Value("Submit", E::Submit);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWScrollMovement> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWScrollMovement>& t) {
        using E = Framework::QuorWin::QRWScrollMovement;
        t.Name("Framework.QuorWin", "QRWScrollMovement")
            .Value("Horizontal", E::Horizontal)
            .Value("Vertical", E::Vertical)
            .Value("Unrestricted", E::Unrestricted)
            .Value("Custom", E::Custom);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWAnchorPoint> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWAnchorPoint>& t) {
        using E = Framework::QuorWin::QRWAnchorPoint;
        // Describes the nine named points only; a stored number that matches none of them has no
        // name here.
        t.Name("Framework.QuorWin", "QRWAnchorPoint")
            .Value("TopLeft", E::TopLeft)
            .Value("Top", E::Top)
            .Value("TopRight", E::TopRight)
            .Value("Left", E::Left)
            .Value("Center", E::Center)
            .Value("Right", E::Right)
            .Value("BottomLeft", E::BottomLeft)
            .Value("Bottom", E::Bottom)
            .Value("BottomRight", E::BottomRight);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWScrollBarDirection> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWScrollBarDirection>& t) {
        using E = Framework::QuorWin::QRWScrollBarDirection;
        // The names are registered in numeric order, so the opposite pairs are first with last and
        // the middle two.
        t.Name("Framework.QuorWin", "QRWScrollBarDirection")
            .Value("LeftToRight", E::LeftToRight)
            .Value("BottomToTop", E::BottomToTop)
            .Value("TopToBottom", E::TopToBottom)
            .Value("RightToLeft", E::RightToLeft);
    }
};

template <>
struct Framework::TypeDescription<Framework::QuorWin::QRWCameraMode> {
    static void Describe(TypeBuilder<Framework::QuorWin::QRWCameraMode>& t) {
        using E = Framework::QuorWin::QRWCameraMode;
        // "Ortographic" is spelled as the enumerator is; lookups by name have to use this exact
        // text.
        t.Name("Framework.QuorWin", "QRWCameraMode")
            .Value("Perspective", E::Perspective)
            .Value("Ortographic", E::Ortographic);
    }
};

// The thirteen types appear in the order of the enums above, matching keys 54 to 66: QRWStretch is
// fourth and so 57, QRWAnchorPoint eleventh and so 64. A new enum needs its own line here.
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWTextAlignment)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWLabelOverflow)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWLabelEffect)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWStretch)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWLabelVerticalAlign)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWInputType)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWKeyboardType)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWValidationType)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWReturnKeyBehaviour)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollMovement)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWAnchorPoint)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollBarDirection)
CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWCameraMode)
