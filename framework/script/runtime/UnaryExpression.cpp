/*
 * Binds the operator function for the operand's static type at construction and calls it on each
 * evaluation. Where a direct function exists it is tried first, with the reflected call as the
 * fallback. Static type and exported text both come from the bound operator.
 */
#include "framework/script/runtime/UnaryExpression.h"

#include <array>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

UnaryExpression::UnaryExpression(const Token& token, std::unique_ptr<Expression> a, ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _a(std::move(a)) {
    // Any other token leaves the name empty, which skips the lookup and ends in the compile error
    // below.
    const std::string_view name =
        token.value == "-" ? "operator_negate" : token.value == "!" ? "operator_not" : std::string_view();
    const TypeInfo* t = _a->GetEvalType();
    if (!name.empty() && t) {
        std::vector<const TypeInfo*> argTypes{t};
        const std::vector<const Expression*> operands{_a.get()};
        _operator = MethodResolution::Get(TypeOf<OperatorImplementations>(), true, name, argTypes, nullptr, &operands);
    }
    // Runs before the null check, so it is also called when no operator was bound.
    _direct = OperatorImplementations::FindDirectUnary(_operator);
    // Eval, GetEvalType and ExportImpl use _operator without testing it, so no node may be
    // completed without one.
    if (!_operator)
        Internal::ThrowCompileError(token, parsingContext,
             "No valid parameter conversion for operator " + token.value + " found with " + Internal::FullName(t) +
                 " as input");
}

Any UnaryExpression::Eval(const TypeInfo* context) {
    // The operand is evaluated once and kept, so falling back to the reflected call does not
    // repeat its side effects.
    const std::array<Any, 1> args{_a->Eval(context)};
    if (_direct) {
        Any result = _direct(args[0]);
        // An absent result means the direct function did not handle this value, and the bound
        // operator is invoked instead.
        if (result.HasValue()) return result;
    }
    return _operator->Invoke(Any(), std::span<const Any>(args));
}

const TypeInfo* UnaryExpression::GetEvalType() const { return _operator->ReturnType(); }

void UnaryExpression::ExportImpl(ExportWriter& writer, int indent) const {
    const std::string& name = _operator->Name();
    // Maps the function name back to its script symbol, the reverse of the choice in the
    // constructor.
    writer.text += name == "operator_negate" ? "-" : name == "operator_not" ? "!" : name;
    _a->Export(writer, indent);
}

}  // namespace QuorScript
