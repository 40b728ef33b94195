#pragma once
// One level of nesting of the text being parsed. The parser recurses on every construct that
// nests, so a text may nest only as deeply as ScriptCompilerSettings::NestingLimit allows;
// the level past it is a compile error at the token where it begins, naming the limit.
//
// The count is this thread's, for the parse running on it; each level is given back however
// its construct ends.

#include <string>
#include <vector>

#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/compiler/internal/TokenAccess.h"

namespace QuorScript::Internal {

class NestingLevel {
public:
    NestingLevel(const std::vector<Token>& tokens, int index, const ParsingContext* context) {
        const int limit = ScriptCompilerSettings::NestingLimit();
        if (_depth >= limit) Refuse(tokens, index, context, limit);
        ++_depth;
    }
    ~NestingLevel() { --_depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    [[noreturn, gnu::cold]] static void Refuse(const std::vector<Token>& tokens, int index,
                                               const ParsingContext* context, int limit) {
        const std::string message =
            "The script nests deeper than the nesting limit of " + std::to_string(limit) + " levels";
        if (Inside(tokens, index)) Fail(tokens[static_cast<std::size_t>(index)], context, message);
        throw CompilationException(tokens.empty() ? std::nullopt : std::optional<Token>(tokens.back()),
                                   context ? context->codeContext : std::nullopt, message);
    }

    static inline constinit thread_local int _depth = 0;
};

}  // namespace QuorScript::Internal
