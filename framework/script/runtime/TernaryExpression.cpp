/*
 * Builds the conditional node and settles its static type once, at construction, from the types of
 * the two branches. Eval then tests the condition and passes the caller's context on to the branch
 * it picks.
 */
#include "framework/script/runtime/TernaryExpression.h"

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

TernaryExpression::TernaryExpression(const Token& token, std::unique_ptr<Expression> a, std::unique_ptr<Expression> b,
                                     std::unique_ptr<Expression> c, ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _a(std::move(a)), _b(std::move(b)), _c(std::move(c)) {
    // The parameters were moved from in the initializer list, so only the members may be used
    // here. A condition without a static type is refused too, since CanConvert gives -1 for a null
    // type.
    if (TypeConversion::CanConvert(_a->GetEvalType(), TypeOf<bool>()) < 0)
        Internal::ThrowCompileError(token, parsingContext,
             "Cannot convert " + Internal::FullName(_a->GetEvalType()) + " to boolean for operator '?'");
    const TypeInfo* tb = _b->GetEvalType();
    const TypeInfo* tc = _c->GetEvalType();
    // Both directions are tried because conversion is one-way. With an int b and a double c, int
    // to double costs 0 and the type is double; with the two swapped the first test gives -1 and
    // the second picks double again.
    if (TypeConversion::CanConvert(tb, tc) >= 0) {
        _returnType = tc;
    } else if (TypeConversion::CanConvert(tc, tb) >= 0) {
        _returnType = tb;
    } else {
        Internal::ThrowCompileError(token, parsingContext,
             "Cannot resolve return type from " + Internal::FullName(tb) + " and " + Internal::FullName(tc) +
                 " for operator '?'");
    }
}

Any TernaryExpression::Eval(const TypeInfo* context) {
    // With an int b and a double c, a true condition yields an int although GetEvalType says
    // double, so callers must look at the value's real type.
    return _a->EvalCondition() ? _b->Eval(context) : _c->Eval(context);
}

void TernaryExpression::ExportImpl(ExportWriter& writer, int indent) const {
    _a->Export(writer, indent);
    writer.text += " ? ";
    _b->Export(writer, indent);
    writer.text += " : ";
    _c->Export(writer, indent);
}

}  // namespace QuorScript
