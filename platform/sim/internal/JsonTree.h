#pragma once
// A small JSON tree for the asset loader that keeps every number as the text it was
// written with, so that fixed-point values are converted from their decimal text and never
// pass through a double. Object members keep their order; a repeated key is an error.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lockstep::detail {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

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

// False with `error` set when the text is not one JSON value.
bool ParseJson(std::string_view text, JsonValue& out, std::string& error);

}  // namespace Lockstep::detail
