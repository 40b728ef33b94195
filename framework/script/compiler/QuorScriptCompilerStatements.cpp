// Placeholder entry points until the statement and expression parser lands: an empty text is a
// NopExpression, anything else is refused as a compile error.
#include "framework/script/compiler/MiniQuorTokenizer.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/TerminalExpression.h"

namespace QuorScript {

std::unique_ptr<Expression> QuorScriptCompiler::ParseExecExpression(std::string_view text, ParsingContext* context) {
    auto tokens = MiniQuorTokenizer().TokenizeExpression(text);
    if (tokens.empty()) return std::make_unique<NopExpression>();
    throw CompilationException(tokens.front(), context ? context->codeContext : std::nullopt, "Parser not available");
}

std::unique_ptr<Expression> QuorScriptCompiler::ParseEvalExpression(std::string_view text,
                                                                    std::unique_ptr<ParsingContext>& context) {
    context = std::make_unique<ParsingContext>();
    auto tokens = MiniQuorTokenizer().TokenizeExpression(text);
    if (tokens.empty()) throw Base::Exception("Expression is empty");
    throw CompilationException(tokens.front(), std::nullopt, "Parser not available");
}

}  // namespace QuorScript
