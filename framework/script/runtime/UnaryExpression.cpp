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

namespace {

[[noreturn]] void Fail(const Token& token, const ParsingContext* context, const std::string& message) {
    throw CompilationException(token, context ? context->codeContext : std::nullopt, message);
}

}  // namespace

UnaryExpression::UnaryExpression(const Token& token, std::unique_ptr<Expression> a, ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _a(std::move(a)) {
    const std::string_view name =
        token.value == "-" ? "operator_negate" : token.value == "!" ? "operator_not" : std::string_view();
    const TypeInfo* t = _a->GetEvalType();
    if (!name.empty() && t) {
        std::vector<const TypeInfo*> argTypes{t};
        const std::vector<const Expression*> operands{_a.get()};
        _operator = MethodResolution::Get(TypeOf<OperatorImplementations>(), true, name, argTypes, nullptr, &operands);
    }
    if (!_operator)
        Fail(token, parsingContext,
             "No valid parameter conversion for operator " + token.value + " found with " + Internal::FullName(t) +
                 " as input");
}

Any UnaryExpression::Eval(const TypeInfo* context) {
    const std::array<Any, 1> args{_a->Eval(context)};
    return _operator->Invoke(Any(), std::span<const Any>(args));
}

const TypeInfo* UnaryExpression::GetEvalType() const { return _operator->ReturnType(); }

void UnaryExpression::ExportImpl(ExportWriter& writer, int indent) const {
    const std::string& name = _operator->Name();
    writer.text += name == "operator_negate" ? "-" : name == "operator_not" ? "!" : name;
    _a->Export(writer, indent);
}

TernaryExpression::TernaryExpression(const Token& token, std::unique_ptr<Expression> a, std::unique_ptr<Expression> b,
                                     std::unique_ptr<Expression> c, ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _a(std::move(a)), _b(std::move(b)), _c(std::move(c)) {
    if (TypeConversion::CanConvert(_a->GetEvalType(), TypeOf<bool>()) < 0)
        Fail(token, parsingContext,
             "Cannot convert " + Internal::FullName(_a->GetEvalType()) + " to boolean for operator '?'");
    const TypeInfo* tb = _b->GetEvalType();
    const TypeInfo* tc = _c->GetEvalType();
    if (TypeConversion::CanConvert(tb, tc) >= 0) {
        _returnType = tc;
    } else if (TypeConversion::CanConvert(tc, tb) >= 0) {
        _returnType = tb;
    } else {
        Fail(token, parsingContext,
             "Cannot resolve return type from " + Internal::FullName(tb) + " and " + Internal::FullName(tc) +
                 " for operator '?'");
    }
}

Any TernaryExpression::Eval(const TypeInfo* context) {
    return Internal::ToBool(_a->Eval(nullptr)) ? _b->Eval(context) : _c->Eval(context);
}

void TernaryExpression::ExportImpl(ExportWriter& writer, int indent) const {
    _a->Export(writer, indent);
    writer.text += " ? ";
    _b->Export(writer, indent);
    writer.text += " : ";
    _c->Export(writer, indent);
}

IncDecExpression::IncDecExpression(const Token& token, std::unique_ptr<Expression> var, int valueToAdd,
                                   ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _var(std::move(var)), _valueToAdd(valueToAdd) {
    if (!_var->CanBeAffected()) Fail(token, parsingContext, "Left value is read-only for operator " + token.value);
    const TypeInfo* t = _var->GetEvalType();
    const TypeInfo* found = nullptr;
    if (t) {
        std::vector<const TypeInfo*> argTypes{t, TypeOf<std::uint8_t>()};
        if (MethodResolution::Get(TypeOf<OperatorImplementations>(), true, "operator_plus", argTypes, nullptr, nullptr))
            found = t;
    }
    if (!found)
        Fail(token, parsingContext,
             "No valid conversion for operator " + token.value + " found with " + Internal::FullName(t) + " as input");
}

Any IncDecExpression::Eval(const TypeInfo*) {
    const TypeInfo* type = _var->GetEvalType();
    Any old = _var->Eval(nullptr);
    std::int32_t value = old.Type() == TypeOf<std::int32_t>()
                             ? *static_cast<const std::int32_t*>(old.Data())
                             : Framework::TypeHelper::ChangeType(old, TypeOf<std::int32_t>()).As<std::int32_t>();
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(_valueToAdd));
    if (type == TypeOf<std::int32_t>()) {
        _var->Affect(Any(value));
    } else {
        _var->Affect(Framework::TypeHelper::ChangeType(Any(value), type));
    }
    return old;
}

void IncDecExpression::ExportImpl(ExportWriter& writer, int indent) const {
    _var->Export(writer, indent);
    writer.text += " += " + std::to_string(_valueToAdd);
}

}  // namespace QuorScript
