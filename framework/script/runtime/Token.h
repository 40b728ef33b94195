#pragma once
// One token of a script text: its text, its kind and the line it starts on (from 1). Never
// changed once made. For strings the text is the one between the quotes after escapes; for
// numbers the characters in lower case.

#include <string>
#include <utility>

#include "framework/script/runtime/TokenType.h"

namespace QuorScript {

struct Token {
    Token(std::string value, TokenType type, int line) : value(std::move(value)), type(type), line(line) {}

    std::string value;
    TokenType type;
    int line;
};

}  // namespace QuorScript
