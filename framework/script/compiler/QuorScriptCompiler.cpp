#include "framework/script/compiler/QuorScriptCompiler.h"

#include <optional>

#include "framework/script/runtime/CompilationException.h"

namespace QuorScript {

namespace {

bool Inside(const std::vector<Token>& tokens, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < tokens.size();
}

std::optional<Token> LastToken(const std::vector<Token>& tokens) {
    if (tokens.empty()) return std::nullopt;
    return tokens.back();
}

}  // namespace

bool QuorScriptCompiler::LookAhead(std::string_view text, const std::vector<Token>& tokens, int index) {
    return Inside(tokens, index) && tokens[static_cast<std::size_t>(index)].value == text;
}

void QuorScriptCompiler::Eat(std::string_view text, const std::vector<Token>& tokens, int& index) {
    if (!Inside(tokens, index))
        throw CompilationException(LastToken(tokens), std::nullopt,
                                   "Unexpected EOF, expected '" + std::string(text) + "'");
    const Token& token = tokens[static_cast<std::size_t>(index)];
    if (token.value != text)
        throw CompilationException(token, std::nullopt,
                                   "Unexpected token '" + token.value + "', expected '" + std::string(text) + "'");
    ++index;
}

std::string QuorScriptCompiler::EatIdentifier(const std::vector<Token>& tokens, int& index) {
    if (!Inside(tokens, index))
        throw CompilationException(LastToken(tokens), std::nullopt, "Unexpected EOF, expected idetifier");
    const Token& token = tokens[static_cast<std::size_t>(index)];
    if (token.type != TokenType::Litteral)
        throw CompilationException(token, std::nullopt, "Unexpected token '" + token.value + "', expected identifier");
    ++index;
    return token.value;
}

}  // namespace QuorScript
