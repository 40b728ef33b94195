#pragma once
// The kind of a script token.

#include <cstdint>

namespace QuorScript {

enum class TokenType : std::int32_t {
    // An entry of the operator table (one or two characters), and the words "as" and "is".
    Operator = 0,
    // Every other word: names, keywords ("if", "var", "new", "null", "return"), type names.
    Litteral = 1,
    // A quoted text, with either quote character.
    String = 2,
    Number = 3,
    // "true" and "false", in lower case only.
    Boolean = 4,
    // Any other single character.
    Unknown = 5,
};

}  // namespace QuorScript
