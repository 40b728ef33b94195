#pragma once
// The command-line reading the headless programs share: the arguments one at a time, a
// flag's value after its '=' or as the next argument, and whole numbers within bounds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace MatchApp {

struct IntegerFlag {
    std::string_view Name;
    int32_t Min;
    int32_t Max;
};

// The arguments, taken one at a time; a flag's value is the text after its '=' or else the
// next argument.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : _arguments(arguments) {}

    bool Next() {
        if (_index >= _arguments.size()) {
            return false;
        }
        const std::string_view argument = _arguments[_index++];
        const size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        _flag = argument.substr(0, equals);
        _inlineValue = equals == std::string_view::npos ? std::nullopt
                                                        : std::optional<std::string_view>(argument.substr(equals + 1));
        return true;
    }
    std::string_view Flag() const { return _flag; }
    bool HasInlineValue() const { return _inlineValue.has_value(); }

    // The flag's value; empty when there is none.
    std::optional<std::string_view> Value() {
        if (_inlineValue) {
            return _inlineValue;
        }
        if (_index >= _arguments.size()) {
            return std::nullopt;
        }
        return _arguments[_index++];
    }

private:
    std::span<const std::string_view> _arguments;
    size_t _index = 0;
    std::string_view _flag;
    std::optional<std::string_view> _inlineValue;
};

inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// An optional sign and decimal digits: a whole number, whatever its size.
inline bool IsDigits(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The flag's whole number into `out`; else the error's text.
std::optional<std::string> ReadInteger(ArgumentReader& reader, const IntegerFlag& flag, int32_t& out);

}  // namespace MatchApp
