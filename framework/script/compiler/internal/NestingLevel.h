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
    friend class ChainLevels;
};

// The levels of a chain of operators read in one loop (a + b + c, a.b.c, a[0][1]): each
// operator after the first applies to the node the one before it built, so the tree grows one
// level deeper with each, and every pass over it (checks, runs, freeing) recurses that deep.
// The second and every later operator take a level, held until the chain ends.
class ChainLevels {
public:
    ChainLevels() = default;
    ~ChainLevels() { NestingLevel::_depth -= _held; }
    ChainLevels(const ChainLevels&) = delete;
    ChainLevels& operator=(const ChainLevels&) = delete;

    // Counts the operator at the index (one of this chain's).
    void Add(const std::vector<Token>& tokens, int index, const ParsingContext* context) {
        if (++_operators == 1) return;
        const int limit = ScriptCompilerSettings::NestingLimit();
        if (NestingLevel::_depth >= limit) NestingLevel::Refuse(tokens, index, context, limit);
        ++NestingLevel::_depth;
        ++_held;
    }

private:
    int _operators = 0;
    int _held = 0;
};

}  // namespace QuorScript::Internal
