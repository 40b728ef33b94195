#pragma once
// Composite formatting: "{0}", "{1:F2}", "{0,5}", escapes "{{" and "}}".
// One formatter for the whole program; number formats follow the standard numeric
// format letters (F, N, D, X, G, E, P, R) and custom patterns ("0.00000", "#,##0.00",
// "0.##"), under a Culture.
//
// Numbers:
// - Rounding to a number of decimals or digits is half away from zero, applied to the
//   exact binary value: 0.125 "F2" is "0.13", but 2.675 "F2" is "2.67" because the double
//   nearest 2.675 lies just below it. Custom patterns round the same way.
// - The plain text of a float or double ("", "G", "R") is the shortest text that reads back
//   to the same value ("0.1", "1.5", "100"); it switches to exponent form "1E+15" / "1E-05"
//   when the decimal exponent is at least 15 (7 for a float) or below -5.
// - A value that rounds to zero is written without a minus sign ("0.00", "0").
// - NaN and infinities are written as the culture's symbols whatever the format.
// - Precision digits above 99 are refused (FormatException).
// - "D" and "X" apply to integers only; "R" of an integer is its decimal text.

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Base {

class Culture;

template <class T>
concept HasPlainText = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFormattedText = HasPlainText<T> && std::copy_constructible<T> && requires(const T& t, std::string_view specifier, const Culture& c) {
    { t.ToString(specifier, c) } -> std::convertible_to<std::string>;
};

// One argument of a composite format. Holds a copy of the value (or, for an object,
// a callable that renders it), so an argument list can outlive its call site.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Null, Bool, Char, Int, UInt, Float, Double, String, Object };

    // Renders an object value for a format specifier ("" when none was given).
    using Renderer = std::function<std::string(std::string_view specifier, const Culture& culture)>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
    // A char is one byte of UTF-8 text; a char16_t one UTF-16 code unit.
    FormatArg(char v) : kind_(Kind::Char), bytes_(1), i_(static_cast<unsigned char>(v)) {}
    FormatArg(char16_t v) : kind_(Kind::Char), bytes_(2), i_(v) {}
    template <class T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, bool>)
    FormatArg(T v) : kind_(Kind::Int), bytes_(sizeof(T)), i_(static_cast<std::int64_t>(v)) {}
    template <class T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> &&
                 !std::is_same_v<T, char16_t> && !std::is_same_v<T, char>)
    FormatArg(T v) : kind_(Kind::UInt), bytes_(sizeof(T)), u_(static_cast<std::uint64_t>(v)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T v) : kind_(Kind::Int), bytes_(sizeof(T)), i_(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const char* v) : kind_(v ? Kind::String : Kind::Null), s_(v ? v : "") {}
    FormatArg(std::string v) : kind_(Kind::String), s_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}
    // Any value with a `std::string ToString() const` member: its text, whatever the specifier.
    template <class T>
        requires HasPlainText<T>
    FormatArg(const T& v)
        : kind_(Kind::Object), render_([text = std::string(v.ToString())](std::string_view, const Culture&) {
              return text;
          }) {}
    // A value that also has `ToString(std::string_view specifier, const Culture&) const` is
    // rendered with the specifier of its placeholder ("{0:yyyy-MM-dd}", "" for "{0}") and the
    // culture of the format; a copy is kept.
    template <class T>
        requires HasFormattedText<T>
    FormatArg(const T& v)
        : kind_(Kind::Object), render_([copy = v](std::string_view specifier, const Culture& culture) {
              return std::string(copy.ToString(specifier, culture));
          }) {}
    static FormatArg FromRenderer(Renderer r) {
        FormatArg a;
        a.kind_ = Kind::Object;
        a.render_ = std::move(r);
        return a;
    }

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    std::int64_t AsInt() const { return i_; }
    std::uint64_t AsUInt() const { return u_; }
    double AsDouble() const { return d_; }
    const std::string& AsString() const { return s_; }
    // The width in bytes of an integer argument (1, 2, 4 or 8); "X" writes that many bytes
    // of a negative value's two's complement.
    int IntegerBytes() const { return bytes_; }

    // The value's text for a format specifier ("" = the value's plain text form).
    std::string ToString(std::string_view specifier, const Culture& culture) const;
    // The value's plain text form under the current culture (absent gives "").
    std::string ToString() const;

private:
    Kind kind_ = Kind::Null;
    std::uint8_t bytes_ = 8;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0;
    std::string s_;
    Renderer render_;
};

using FormatArgs = std::vector<FormatArg>;

// Formats under the given culture. A malformed format (unbalanced brace, bad index,
// an index with no argument) raises FormatException.
std::string FormatWith(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
inline std::string FormatWith(const Culture& culture, std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatWith(culture, format, std::span<const FormatArg>(args.begin(), args.size()));
}
// Formats under the current culture.
std::string Format(std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}
template <class... A>
std::string FormatV(std::string_view format, A&&... args) {
    const FormatArg list[] = {FormatArg(std::forward<A>(args))..., FormatArg()};
    return Format(format, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace Base
