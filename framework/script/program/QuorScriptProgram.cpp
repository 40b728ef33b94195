/*
 * Parses script text into an expression tree and runs that tree under the interpreter lock. The
 * tree and its parsing context are held together because the tree refers to the context's
 * variables, and a non-null _expr is what marks the program as compiled. ExecAll compiles first
 * when that has not happened yet.
 */
#include "framework/script/program/QuorScriptProgram.h"

#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/FlowControl.h"
#include "framework/script/runtime/InterpreterLock.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/VariablesContext.h"

namespace QuorScript {

QuorScriptProgram::QuorScriptProgram(std::string text, bool lazyCompile, const void* elementContext,
                                     std::optional<std::string> codeContext)
    : QuorScriptBaseProgram(std::move(text), elementContext, std::move(codeContext)) {
    if (!lazyCompile) CompileWithContext();
}

QuorScriptProgram::~QuorScriptProgram() {
    // The tree refers to the context's variables: it goes first.
    _expr.reset();
}

void QuorScriptProgram::Compile() {
    if (_expr) return;
    // Compiling runs the top level once.
    InterpreterLock lock;
    auto context = std::make_unique<ParsingContext>();
    context->elementContext = _elementContext;
    context->codeContext = _codeContext;
    // Parsed into locals: if this throws, both members stay null and a later Compile starts
    // afresh.
    std::unique_ptr<Expression> tree = QuorScriptCompiler::ParseExecExpression(_stringToCompile, context.get());
    _context = std::move(context);
    _expr = std::move(tree);
    _exposedScope = _context->scopes().back();
    StatementList::InitStaticVariables(_expr.get());
}

void QuorScriptProgram::ExecAll() {
    // Taken before _expr is tested, so the test, any compilation and the run share one hold of the
    // lock.
    InterpreterLock lock;
    if (!_expr) CompileWithContext();
    // New for each run, so no control state carries over from an earlier one.
    FlowControl flow;
    _expr->Execute(flow);
}

std::string QuorScriptProgram::ToString() const {
    return _stringToCompile.empty() ? std::string("Released script") : _stringToCompile;
}

}  // namespace QuorScript
