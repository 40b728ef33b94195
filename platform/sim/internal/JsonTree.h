#pragma once
// A small JSON tree for the asset loader that keeps every number as the text it was
// written with, so that fixed-point values are converted from their decimal text and never
// pass through a double. Object members keep their order; a repeated key is an error.
// Arrays and objects nest at most MaxJsonDepth levels: a deeper text is an error on reading,
// and a value is freed without recursion, however deep it was built.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lockstep::detail {

inline constexpr int MaxJsonDepth = 256;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(const JsonValue&) = default;
    JsonValue(JsonValue&&) noexcept = default;
    JsonValue& operator=(const JsonValue&) = default;
    JsonValue& operator=(JsonValue&&) noexcept = default;
    // Frees the children through a list of its own rather than one call per level.
    ~JsonValue();

    Kind Type = Kind::Null;
    bool Bool = false;
    // The number's text, or the string's value.
    std::string Text;
    std::vector<JsonValue> Items;
    std::vector<std::pair<std::string, JsonValue>> Members;

    const JsonValue* Member(std::string_view key) const;
    // "a number", "an object", ... for messages.
    static const char* KindName(Kind kind);
};

// False with `error` set when the text is not one JSON value, or nests deeper than
// MaxJsonDepth arrays and objects.
bool ParseJson(std::string_view text, JsonValue& out, std::string& error);

}  // namespace Lockstep::detail
