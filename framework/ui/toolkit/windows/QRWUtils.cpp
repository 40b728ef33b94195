/*
 * Converts between the toolkit's texts and enumerations and the engine's and widget kit's types.
 * The only state it changes is two colour caches, filled on demand without a lock. ColorFromString
 * turns texts into colours and Color32FromString builds on it, while ColorToString goes the other
 * way with a cache of its own. Anchor texts are read by one parser, TryConvertAnchorBitField,
 * whose absent result the throwing variant turns into an exception. The enumeration converters are
 * plain switches with a fallback after them, and the last two functions deal with screen
 * rectangles and the element tree.
 */
#include "framework/ui/toolkit/windows/QRWUtils.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/util/ColorHelper.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Hex.h"
#include "platform/base/Parse.h"
#include "platform/engine/Screen.h"

namespace Framework::QuorWin {

namespace {

// The is_transparent mark, together with std::equal_to<>, lets the cache be searched by
// string_view without building a std::string. Stored keys are hashed through the same string_view
// overload, so equal texts get equal hashes.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct ColorHash {
    std::size_t operator()(const Engine::Color& c) const {
        std::size_t h = 0;
        // Hashes the bit pattern of each channel. The multiplication binds tighter than the XOR,
        // so the position of a channel counts and swapping red and blue normally changes the hash.
        for (const float channel : {c.r, c.g, c.b, c.a})
            h = h * 1000003u ^ std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(channel));
        return h;
    }
};

// Colours by their text as written, before the opacity.
std::unordered_map<std::string, Engine::Color, TextHash, std::equal_to<>>& ColorStringCache() {
    static std::unordered_map<std::string, Engine::Color, TextHash, std::equal_to<>> cache;
    return cache;
}

// Alpha is part of the hash although ColorToString leaves it out of the text, so one text may be
// stored under several colours.
std::unordered_map<Engine::Color, std::string, ColorHash>& StringColorCache() {
    static std::unordered_map<Engine::Color, std::string, ColorHash> cache;
    return cache;
}

// Strips the six ASCII blanks from both ends. The result is a view into the argument and lives no
// longer than its text; a text of blanks alone becomes empty.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A hexadecimal integer of at most 32 bits, blanks around it allowed.
std::uint32_t ParseHex(std::string_view text) {
    std::uint64_t value = 0;
    // The limit of 32 bits means the cast below loses nothing. An overflow leaves the switch and
    // reaches the throw after it.
    switch (Base::ParseHexDigits(Trim(text), 32, value)) {
        case Base::ParseDetail::Outcome::Ok: return static_cast<std::uint32_t>(value);
        case Base::ParseDetail::Outcome::BadFormat: throw Base::FormatException();
        case Base::ParseDetail::Outcome::Overflow: break;
    }
    throw Base::OverflowException("Value was either too large or too small for an Int32.");
}

}  // namespace

Engine::Color QRWUtils::ColorFromString(const std::optional<std::string>& colorStr, float opacity) {
    if (!colorStr || colorStr->empty()) return Engine::Color::clear();
    auto& cache = ColorStringCache();
    auto found = cache.find(std::string_view(*colorStr));
    // The colour is stored before the opacity is applied, so one entry serves a text at every
    // opacity. The scaling below works on a copy: with a stored alpha of 1 and an opacity of 0.5
    // the caller gets 0.5 and the cache still holds 1.
    if (found == cache.end()) found = cache.emplace(*colorStr, ColorHelper::ToColor(*colorStr)).first;
    Engine::Color color = found->second;
    color.a *= opacity;
    return color;
}

Engine::Color32 QRWUtils::Color32FromString(const std::optional<std::string>& colorStr, float opacity) {
    return Engine::Color32(ColorFromString(colorStr, opacity));
}

std::string QRWUtils::ColorToString(const Engine::Color& color) {
    auto& cache = StringColorCache();
    if (const auto found = cache.find(color); found != cache.end()) return found->second;
    // The casts truncate rather than round: red 1, green 0.5 and blue 0 give 255, 127 (from 127.5)
    // and 0, written as 0xFF7F00.
    std::string text = Base::FormatV("0x{0:X2}{1:X2}{2:X2}", static_cast<std::int32_t>(color.r * 255.0f),
                                     static_cast<std::int32_t>(color.g * 255.0f),
                                     static_cast<std::int32_t>(color.b * 255.0f));
    cache.emplace(color, text);
    return text;
}

std::string QRWUtils::StringColorAdditive(const std::string& colorStr, float additiveValue) {
    std::string digits;
    digits.reserve(colorStr.size());
    for (std::size_t i = 0; i < colorStr.size(); ++i) {
        // Skips both characters of a "0x", wherever it stands in the text; only a lower-case x
        // counts.
        if (colorStr[i] == '0' && i + 1 < colorStr.size() && colorStr[i + 1] == 'x') {
            ++i;
            continue;
        }
        digits += colorStr[i];
    }
    const std::uint32_t value = ParseHex(digits);
    // Adding 0.1 moves a channel by 25.5: for 0x804020 the channels 128, 64 and 32 become 153, 89
    // and 57 after truncation, and the result is 995939.
    const auto channel = [additiveValue](std::uint32_t c) {
        return static_cast<std::int32_t>((static_cast<float>(c) / 255.0f + additiveValue) * 255.0f);
    };
    // The masks read the low 24 bits only, so in an eight-digit text the first two digits have no
    // influence on the result.
    const std::int32_t r = channel((value >> 16) & 0xFFu);
    const std::int32_t g = channel((value >> 8) & 0xFFu);
    const std::int32_t b = channel(value & 0xFFu);
    return Base::FormatV("{0}{1}{2}", Base::FormatV("{0:X2}", r), Base::FormatV("{0:X2}", g), Base::FormatV("{0:X2}", b));
}

bool QRWUtils::ConvertBBCode(const std::optional<std::string>& value, const std::optional<std::string>& color,
                             std::optional<std::string>& result) {
    // Set before the checks, so the caller has the unchanged value even when the answer is false.
    result = value;
    if (!value || value->empty()) return false;
    const std::size_t open = value->find('[');
    const std::size_t close = value->find(']');
    // Seven positions apart leaves exactly six characters between the brackets; they are not
    // checked to be hexadecimal. The mark may also stand further on: "Hi [FF0000]x" has its
    // brackets at 3 and 10 and passes.
    if (open == std::string::npos || close == std::string::npos || close != open + 7 || !color || color->empty())
        return false;
    // Compared with case, so "ff0000" and "FF0000" count as different colours and the value is
    // wrapped.
    if (value->compare(open + 1, 6, *color) == 0) return true;
    // The old mark stays inside the new one: "[FF0000]Hi" with the color 00FF00 becomes
    // "[00FF00][FF0000]Hi[-]".
    result = "[" + *color + "]" + *value + "[-]";
    return true;
}

AnchorBitfield QRWUtils::ConvertAnchorBitField(const std::optional<std::string>& anchor) {
    std::string_view unknown;
    const std::optional<AnchorBitfield> flags = TryConvertAnchorBitField(anchor, &unknown);
    // The view points into the anchor text, which is still alive here, and is copied into the
    // message.
    if (!flags) throw Base::ArgumentException("Requested value '" + std::string(unknown) + "' was not found.", "value");
    return *flags;
}

std::optional<AnchorBitfield> QRWUtils::TryConvertAnchorBitField(const std::optional<std::string>& anchor,
                                                                  std::string_view* unknown) {
    if (!anchor || anchor->empty()) return AnchorBitfield::None;
    const Base::Culture& invariant = Base::Culture::Invariant();
    static constexpr std::pair<std::string_view, AnchorBitfield> names[] = {
        {"None", AnchorBitfield::None}, {"Right", AnchorBitfield::Right},   {"Left", AnchorBitfield::Left},
        {"Top", AnchorBitfield::Top},   {"Bottom", AnchorBitfield::Bottom}};
    std::int32_t flags = 0;
    std::string_view rest = *anchor;
    // Takes one part per round and ORs it into flags. For "Top, left" the first round adds Top and
    // the second, after trimming and ignoring case, adds Left.
    while (true) {
        const std::size_t comma = rest.find(',');
        // For the last part comma is npos, and substr then takes all that remains.
        const std::string_view part = Trim(rest.substr(0, comma));
        bool known = false;
        for (const auto& [name, flag] : names)
            if (invariant.EqualsIgnoreCase(part, name)) {
                flags |= static_cast<std::int32_t>(flag);
                known = true;
                break;
            }
        if (!known) {
            // A part that is no known name may still be a number; its bits are added as they are,
            // without a check against the known flags.
            const std::optional<std::int32_t> number = Base::TryParseInteger<std::int32_t>(part, invariant);
            if (!number) {
                // The view is valid only as long as the caller's text is.
                if (unknown) *unknown = part;
                return std::nullopt;
            }
            flags |= *number;
        }
        // Must come before the step past the comma: npos + 1 wraps to 0, which would remove
        // nothing and repeat the same part forever.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return static_cast<AnchorBitfield>(flags);
}

std::string QRWUtils::ConvertAnchorBitField(AnchorBitfield anchor) {
    std::string text;
    if (HasFlag(anchor, AnchorBitfield::Top)) text += "Top, ";
    if (HasFlag(anchor, AnchorBitfield::Bottom)) text += "Bottom, ";
    if (HasFlag(anchor, AnchorBitfield::Left)) text += "Left, ";
    if (HasFlag(anchor, AnchorBitfield::Right)) text += "Right, ";
    // Tested before the resize, because size() - 2 would wrap round on an empty text.
    if (text.empty()) return "None";
    // Cuts the separator after the last name: "Top, Left, " has 11 characters and becomes "Top,
    // Left" with 9. TryConvertAnchorBitField can read the text back.
    text.resize(text.size() - 2);
    return text;
}

// A corner gives the two sides that meet there and the middle of an edge gives that one side.
AnchorBitfield QRWUtils::ConvertAnchorPoint(QRWAnchorPoint anchorPoint) {
    using A = AnchorBitfield;
    switch (anchorPoint) {
        case QRWAnchorPoint::TopLeft: return A::Top | A::Left;
        case QRWAnchorPoint::Top: return A::Top;
        case QRWAnchorPoint::TopRight: return A::Top | A::Right;
        case QRWAnchorPoint::Left: return A::Left;
        // The centre is expressed as all four sides together, not as None.
        case QRWAnchorPoint::Center: return A::Right | A::Left | A::Top | A::Bottom;
        case QRWAnchorPoint::Right: return A::Right;
        case QRWAnchorPoint::BottomLeft: return A::Bottom | A::Left;
        case QRWAnchorPoint::Bottom: return A::Bottom;
        case QRWAnchorPoint::BottomRight: return A::Bottom | A::Right;
    }
    // Reached only by a number outside the enumeration, as are the returns after the switches
    // below.
    return A::None;
}

// This and the following converters map name to name instead of casting, so the two enumerations
// need not share their numbering. A new enumerator needs its own case, or it ends up at the
// fallback.
Widgets::Pivot QRWUtils::ConvertLabelVerticalAlign(QRWLabelVerticalAlign value) {
    switch (value) {
        case QRWLabelVerticalAlign::Top: return Widgets::Pivot::Top;
        case QRWLabelVerticalAlign::Bottom: return Widgets::Pivot::Bottom;
        case QRWLabelVerticalAlign::Center: return Widgets::Pivot::Center;
    }
    return Widgets::Pivot::Center;
}

Widgets::FillDirection QRWUtils::ConvertFillDirection(QRWScrollBarDirection value) {
    switch (value) {
        case QRWScrollBarDirection::LeftToRight: return Widgets::FillDirection::LeftToRight;
        case QRWScrollBarDirection::BottomToTop: return Widgets::FillDirection::BottomToTop;
        case QRWScrollBarDirection::TopToBottom: return Widgets::FillDirection::TopToBottom;
        case QRWScrollBarDirection::RightToLeft: return Widgets::FillDirection::RightToLeft;
    }
    return Widgets::FillDirection::LeftToRight;
}

Widgets::ScrollMovement QRWUtils::ConvertScrollMovement(QRWScrollMovement value) {
    switch (value) {
        case QRWScrollMovement::Horizontal: return Widgets::ScrollMovement::Horizontal;
        case QRWScrollMovement::Vertical: return Widgets::ScrollMovement::Vertical;
        case QRWScrollMovement::Unrestricted: return Widgets::ScrollMovement::Unrestricted;
        case QRWScrollMovement::Custom: return Widgets::ScrollMovement::Custom;
    }
    return Widgets::ScrollMovement::Horizontal;
}

Widgets::StretchStyle QRWUtils::ConvertStretch(QRWStretch value) {
    switch (value) {
        case QRWStretch::None: return Widgets::StretchStyle::None;
        case QRWStretch::BasedOnHeight: return Widgets::StretchStyle::BasedOnHeight;
        case QRWStretch::Both: return Widgets::StretchStyle::Both;
        case QRWStretch::FillKeepingRatio: return Widgets::StretchStyle::FillKeepingRatio;
        case QRWStretch::FitInternalKeepingRatio: return Widgets::StretchStyle::FitInternalKeepingRatio;
        case QRWStretch::Horizontal: return Widgets::StretchStyle::Horizontal;
        case QRWStretch::Vertical: return Widgets::StretchStyle::Vertical;
    }
    // An unknown number leaves the widget unstretched.
    return Widgets::StretchStyle::None;
}

Widgets::LabelOverflow QRWUtils::ConvertOverflow(QRWLabelOverflow value) {
    switch (value) {
        case QRWLabelOverflow::ShrinkContent: return Widgets::LabelOverflow::ShrinkContent;
        case QRWLabelOverflow::ResizeFreely: return Widgets::LabelOverflow::ResizeFreely;
        case QRWLabelOverflow::ResizeHeight: return Widgets::LabelOverflow::ResizeHeight;
        case QRWLabelOverflow::ClampContent: return Widgets::LabelOverflow::ClampContent;
    }
    return Widgets::LabelOverflow::ShrinkContent;
}

Widgets::InputValidation QRWUtils::ConvertValidationType(QRWValidationType value) {
    switch (value) {
        case QRWValidationType::None: return Widgets::InputValidation::None;
        case QRWValidationType::Integer: return Widgets::InputValidation::Integer;
        case QRWValidationType::Float: return Widgets::InputValidation::Float;
        case QRWValidationType::AlphaNumeric: return Widgets::InputValidation::Alphanumeric;
        case QRWValidationType::Username: return Widgets::InputValidation::Username;
        case QRWValidationType::Name: return Widgets::InputValidation::Name;
    }
    return Widgets::InputValidation::None;
}

Widgets::KeyboardType QRWUtils::ConvertKeyboardType(QRWKeyboardType value) {
    switch (value) {
        case QRWKeyboardType::Default: return Widgets::KeyboardType::Default;
        case QRWKeyboardType::AsciiCapable: return Widgets::KeyboardType::ASCIICapable;
        // The spelling differs between the two sides here, as it does for Url and Email, so the
        // pairs cannot be matched by name alone.
        case QRWKeyboardType::NumberAndPonctuation: return Widgets::KeyboardType::NumbersAndPunctuation;
        case QRWKeyboardType::Url: return Widgets::KeyboardType::URL;
        case QRWKeyboardType::NumberPad: return Widgets::KeyboardType::NumberPad;
        case QRWKeyboardType::PhonePad: return Widgets::KeyboardType::PhonePad;
        case QRWKeyboardType::NamePhonePad: return Widgets::KeyboardType::NamePhonePad;
        case QRWKeyboardType::Email: return Widgets::KeyboardType::EmailAddress;
    }
    return Widgets::KeyboardType::Default;
}

Widgets::InputType QRWUtils::ConvertInputType(QRWInputType value) {
    switch (value) {
        case QRWInputType::Standard: return Widgets::InputType::Standard;
        case QRWInputType::AutoCorrect: return Widgets::InputType::AutoCorrect;
        case QRWInputType::Password: return Widgets::InputType::Password;
    }
    return Widgets::InputType::Standard;
}

Widgets::LabelEffect QRWUtils::ConvertLabelEffect(QRWLabelEffect value) {
    switch (value) {
        case QRWLabelEffect::None: return Widgets::LabelEffect::None;
        case QRWLabelEffect::Outline: return Widgets::LabelEffect::Outline;
        case QRWLabelEffect::Shadow: return Widgets::LabelEffect::Shadow;
    }
    return Widgets::LabelEffect::None;
}

Widgets::TextAlignment QRWUtils::ConvertTextAlignment(QRWTextAlignment value) {
    switch (value) {
        case QRWTextAlignment::Left: return Widgets::TextAlignment::Left;
        case QRWTextAlignment::Center: return Widgets::TextAlignment::Center;
        case QRWTextAlignment::Right: return Widgets::TextAlignment::Right;
    }
    // The fallback is Center, not the first enumerator listed.
    return Widgets::TextAlignment::Center;
}

Widgets::ReturnKeyBehaviour QRWUtils::ConvertKeyboardButtonType(QRWReturnKeyBehaviour value) {
    switch (value) {
        case QRWReturnKeyBehaviour::Default: return Widgets::ReturnKeyBehaviour::Default;
        case QRWReturnKeyBehaviour::NewLine: return Widgets::ReturnKeyBehaviour::NewLine;
        case QRWReturnKeyBehaviour::Submit: return Widgets::ReturnKeyBehaviour::Submit;
    }
    return Widgets::ReturnKeyBehaviour::Default;
}

// On a 1920 by 1080 screen without a margin, a rectangle at (-100, 50) of 200 by 100 moves to x =
// 860. Its y becomes 590 counted from the bottom, or 540 - 50 - 100 = 390 counted from the top.
Geometry::Rect QRWUtils::GetRectScreenToViewport(const Geometry::Rect& rect, bool origineTop,
                                                 const Geometry::Rect& margin) {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float x = rect.x() + 0.5f * w;
    // rect.y() is the lower edge. Measured from the top, the upper edge comes first, so the height
    // has to be subtracted as well.
    const float y = origineTop ? 0.5f * h - rect.y() - rect.height() : rect.y() + 0.5f * h;
    // The margin is added component by component, so its position shifts the rectangle and its
    // size enlarges it. Growing by 5 pixels on each side takes a margin of (-5, -5, 10, 10).
    return {x + margin.x(), y + margin.y(), rect.width() + margin.width(), rect.height() + margin.height()};
}

bool QRWUtils::IsInScroller(QRWElement* element, QRWContainer*& scroller) {
    // The element itself is tested first, so a scroller is its own answer. A null element skips
    // the loop and gives false.
    for (QRWElement* e = element; e; e = e->Parent()) {
        if (!e->IsScroller()) continue;
        scroller = dynamic_cast<QRWContainer*>(e);
        // An element that reports itself as a scroller but is not a QRWContainer does not end the
        // search; the walk goes on to its parent.
        if (scroller) return true;
    }
    scroller = nullptr;
    return false;
}

}  // namespace Framework::QuorWin
