/*
 * Compiles one expression into a tree and evaluates it on demand. Compile builds the parsing
 * context and the tree, checks them, and only then stores them with the scope in the object; a set
 * tree is the sign of being compiled. EvalValue compiles a lazy expression first and returns the
 * raw value, which the typed template converts.
 */
#include "framework/script/program/QuorScriptExpression.h"

#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/TypeConversion.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace QuorScript {

QuorScriptExpressionBase::QuorScriptExpressionBase(std::string text, bool lazyCompile,
                                                   const Framework::TypeInfo* resultType)
    : QuorScriptBaseProgram(std::move(text), nullptr, std::nullopt), _resultType(resultType) {
    // During construction the virtual call reaches this class's own Compile. An error leaves the
    // constructor, so no object comes into being.
    if (!lazyCompile) CompileWithContext();
}

QuorScriptExpressionBase::~QuorScriptExpressionBase() {
    // The tree refers to the context's variables: it goes first.
    _expr.reset();
}

void QuorScriptExpressionBase::Compile() {
    if (_expr) return;
    std::unique_ptr<ParsingContext> context;
    std::unique_ptr<Expression> tree = QuorScriptCompiler::ParseEvalExpression(_stringToCompile, context);
    // An expression has no top-level assignments: initialising its top level runs nothing.
    StatementList::InitStaticVariables(tree.get());
    if (!tree->CanBeRead()) throw Base::Exception("Expression cannot be read");
    if (_resultType) {
        const Framework::TypeInfo* type = tree->GetEvalType();
        if (TypeConversion::CanConvert(type, _resultType) < 0) {
            throw Base::Exception(Base::FormatV("Expression does not convert from type {0} to {1}",
                                                type ? type->Name() : std::string("null"), _resultType->Name()));
        }
    }
    // The scope must be taken before the context is moved away. Nothing is stored until all checks
    // have passed, so after a failure the next EvalValue compiles again.
    _exposedScope = context->scopes().back();
    _context = std::move(context);
    _expr = std::move(tree);
}

Framework::Any QuorScriptExpressionBase::EvalValue() {
    if (!_expr) CompileWithContext();
    return _expr->Eval(nullptr);
}

}  // namespace QuorScript
