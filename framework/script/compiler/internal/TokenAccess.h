#pragma once
// Reading the token at an index: the parser never reads past the list; a token it needs that
// is not there is an ArgumentOutOfRangeException. Compile errors name the token they met.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/Token.h"
#include "platform/base/Exception.h"

namespace QuorScript::Internal {

inline bool Inside(const std::vector<Token>& tokens, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < tokens.size();
}

inline const Token& At(const std::vector<Token>& tokens, int index) {
    if (!Inside(tokens, index)) throw Base::ArgumentOutOfRangeException("index");
    return tokens[static_cast<std::size_t>(index)];
}

// A compile error at `token`, with the context's code context.
[[noreturn]] inline void Fail(const Token& token, const ParsingContext* context, const std::string& message) {
    throw CompilationException(token, context ? context->codeContext : std::nullopt, message);
}

}  // namespace QuorScript::Internal
