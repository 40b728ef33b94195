#pragma once
// The parser's token routines, shared by every part of the parser: looking at, and consuming,
// the token at an index of the token list. The consuming routines fail with a
// CompilationException at the token they met (at the last token past the end).

#include <string>
#include <string_view>
#include <vector>

#include "framework/script/runtime/Token.h"

namespace QuorScript {

class QuorScriptCompiler {
public:
    // Whether a token exists at `index` and its text is `text`.
    static bool LookAhead(std::string_view text, const std::vector<Token>& tokens, int index);
    // Consumes the token at `index` when its text is `text`; else "Unexpected EOF, expected
    // '{0}'" past the end, "Unexpected token '{0}', expected '{1}'" at another token.
    static void Eat(std::string_view text, const std::vector<Token>& tokens, int& index);
    // Consumes a Litteral token and gives its text; else "Unexpected EOF, expected idetifier"
    // past the end, "Unexpected token '{0}', expected identifier" at a token of another kind.
    static std::string EatIdentifier(const std::vector<Token>& tokens, int& index);
};

}  // namespace QuorScript
