/*
 * Builds composite text in one left-to-right pass: FormatWith copies literal runs, parses a
 * placeholder where it stands and asks the chosen argument for its text. FormatArg::ToString then
 * picks the rendering by the kind stored in the argument, handing numbers to NumberText and
 * objects to their own renderer. The scan position is shared by reference with the small parsing
 * helpers, which move it past what they accept. Malformed input ends the pass with a
 * FormatException, so no partial text is returned.
 */
#include "platform/base/Format.h"

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Utf16.h"
#include "platform/base/internal/NumberText.h"

namespace Base {
namespace {

constexpr std::size_t kIndexLimit = 1000000;
constexpr std::size_t kWidthLimit = 1000000;
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Malformed() { throw FormatException(); }

void SkipBlanks(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

// Needs at least one digit at the position, so "{}" and "{ 0}" are both malformed.
std::size_t ReadNumber(std::string_view f, std::size_t& i, std::size_t limit) {
    if (i >= f.size() || !IsDecimalDigit(f[i])) Malformed();
    std::size_t value = 0;
    while (i < f.size() && IsDecimalDigit(f[i])) {
        value = value * 10 + static_cast<std::size_t>(f[i] - '0');
        // Checked after every digit, so the value stays below the limit before it is multiplied
        // again and a long run of digits cannot overflow: 999999 passes, 1000000 is refused.
        if (value >= limit) Malformed();
        ++i;
    }
    return value;
}

}  // namespace

std::string FormatArg::ToString(std::string_view specifier, const Culture& culture) const {
    switch (kind_) {
        case Kind::Null:
            return {};
        case Kind::Bool:
            return i_ ? "True" : "False";
        case Kind::Char:
            // A single byte goes out unchanged, since it may be one part of a longer UTF-8
            // sequence.
            if (bytes_ == 1) return std::string(1, static_cast<char>(i_));
            return Utf16::ToUtf8(std::u16string(1, static_cast<char16_t>(i_)));
        case Kind::Int:
            return NumberText::FormatSigned(i_, bytes_, specifier, culture);
        case Kind::UInt:
            return NumberText::FormatUnsigned(u_, bytes_, specifier, culture);
        case Kind::Float:
            // The flag tells a float from a double, as both are held in the same double field.
            return NumberText::FormatFloating(d_, true, specifier, culture);
        case Kind::Double:
            return NumberText::FormatFloating(d_, false, specifier, culture);
        case Kind::String:
            return s_;
        case Kind::Object:
            return render_ ? render_(specifier, culture) : std::string();
    }
    return {};
}

std::string FormatArg::ToString() const { return ToString({}, Culture::Current()); }

// Placeholders are "{index[,alignment][:specifier]}": blanks may follow the index and the
// alignment, a negative alignment pads on the right, and the specifier runs to the first '}'
// (a '{' inside it is malformed). "{{" and "}}" stand for single braces.
std::string FormatWith(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const std::size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        // Copies the text before the brace, which is empty when two placeholders touch.
        out.append(format.substr(i, brace - i));
        i = brace;
        if (format[i] == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed();
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        const std::size_t index = ReadNumber(format, i, kIndexLimit);
        SkipBlanks(format, i);
        std::size_t width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            SkipBlanks(format, i);
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = ReadNumber(format, i, kWidthLimit);
            SkipBlanks(format, i);
        }
        std::string_view specifier;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            // A doubled brace is no escape in here: in "{0:F2}}}" the first '}' closes the
            // placeholder and the other two give one literal '}'.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Malformed();
                ++i;
            }
            specifier = format.substr(start, i - start);
        }
        // Catches both a text that ends early ("{0") and stray characters after the index or
        // alignment ("{0 x}").
        if (i >= n || format[i] != '}') Malformed();
        ++i;
        // Checked once the whole placeholder has parsed, so a syntax error is reported ahead of a
        // missing argument.
        if (index >= args.size()) throw FormatException(kBadIndex);
        const std::string text = args[index].ToString(specifier, culture);
        const std::size_t units = width > 0 ? Utf16::Length(text) : 0;
        // The comparison guards the unsigned subtraction, and text wider than the field is never
        // cut. With "42", "{0,5}" puts three blanks before it and "{0,-5}" three after it.
        if (width > units && !leftAlign) out.append(width - units, ' ');
        out += text;
        if (width > units && leftAlign) out.append(width - units, ' ');
    }
    return out;
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    return FormatWith(Culture::Current(), format, args);
}

}  // namespace Base
