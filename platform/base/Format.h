#pragma once
// Composite formatting: "{0}", "{1:F2}", "{0,5}", escapes "{{" and "}}".
// One formatter for the whole program; number formats follow the standard numeric
// format letters (F, N, D, X, G, E, P) and custom patterns ("0.00000"), under a Culture.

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

// One argument of a composite format. Holds a copy of the value (or, for an object,
// a callable that renders it), so an argument list can outlive its call site.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Null, Bool, Char, Int, UInt, Float, Double, String, Object };

    // Renders an object value for a format spec ("" when none was given).
    using Renderer = std::function<std::string(std::string_view spec, const Culture& culture)>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
    FormatArg(char v) : kind_(Kind::Char), i_(static_cast<unsigned char>(v)) {}
    FormatArg(char16_t v) : kind_(Kind::Char), i_(v) {}
    template <class T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, bool>)
    FormatArg(T v) : kind_(Kind::Int), i_(static_cast<std::int64_t>(v)) {}
    template <class T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> &&
                 !std::is_same_v<T, char16_t> && !std::is_same_v<T, char>)
    FormatArg(T v) : kind_(Kind::UInt), u_(static_cast<std::uint64_t>(v)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T v) : kind_(Kind::Int), i_(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const char* v) : kind_(v ? Kind::String : Kind::Null), s_(v ? v : "") {}
    FormatArg(std::string v) : kind_(Kind::String), s_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}
    // Any value with a `std::string ToString() const` member.
    template <class T>
        requires requires(const T& t) {
            { t.ToString() } -> std::convertible_to<std::string>;
        }
    FormatArg(const T& v)
        : kind_(Kind::Object), render_([text = std::string(v.ToString())](std::string_view, const Culture&) {
              return text;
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

    // The value's text for a format spec ("" = the value's plain text form).
    std::string ToString(std::string_view spec, const Culture& culture) const;
    // The value's plain text form under the current culture (absent gives "").
    std::string ToString() const;

private:
    Kind kind_ = Kind::Null;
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
