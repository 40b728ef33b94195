#pragma once
// The first stage of the script compiler: a script text becomes a flat list of tokens, each
// with its text, kind and starting line. The parser works on that list only.
//
// Reading rules, for the next character c:
//  - c starts an entry of the operator table: an operator of one or two characters ("<<" and
//    ">>" do not exist: they are two tokens). "//" skips to the end of the line, "/*" to the
//    next "*/" (or the end), counting the line feeds it skips. "!" alone is an operator too.
//  - a quote (either kind): a string up to the same quote or the end of the text; a backslash
//    gives a tab for "t", a line feed for "n", else the next character itself. Line feeds
//    inside a string do not advance the line count.
//  - a decimal digit: a number, taking digits, "l", "u", "x", "." and "a" to "f" of either
//    case, lower-cased (0XFF reads 0xff). A sign is never part of a number.
//  - a letter or "_": a word of letters, digits and "_": "true"/"false" are Boolean, "as"/"is"
//    operators, every other word a Litteral.
//  - white space is skipped (each line feed adds a line); any other character is an Unknown
//    token of that one character.
// Nothing here fails: stray characters and unterminated strings and comments are accepted.
// The operator table and its first-character index are built once and shared read-only.

#include <string>
#include <string_view>
#include <vector>

#include "framework/script/runtime/Token.h"

namespace QuorScript {

class MiniQuorTokenizer {
public:
    MiniQuorTokenizer();

    // The tokens of the whole text, in order (none for an empty text).
    std::vector<Token> TokenizeExpression(std::string_view text) const;

    // The 40 entries of the operator table.
    static const std::vector<std::string>& Operators();
};

}  // namespace QuorScript
