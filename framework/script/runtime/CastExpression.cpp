/*
 * Implements the two conversion nodes, the cast and `as`, on top of ConvertAny. The cast hands
 * every case to ConvertByType and lets its errors out, while `as` checks its target type when
 * built and asks CanConvert before converting. Both pass the caller's context type down to the
 * operand, not their own target type. On export each node appends to the one shared writer, so the
 * order of the appends is the order of the text.
 */
#include "framework/script/runtime/CastExpression.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ConvertAny.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

Any CastExpression::Eval(const TypeInfo* context) {
    return ConvertAny::ConvertByType(_expression->Eval(context), _castType);
}

void CastExpression::ExportImpl(ExportWriter& writer, int indent) const {
    // Stays null for a type without a Convert method below; std::uint32_t, for example, takes the
    // cast form at the end.
    const char* function = nullptr;
    if (_castType == TypeOf<bool>()) function = "Convert.ToBoolean";
    else if (_castType == TypeOf<std::uint8_t>()) function = "Convert.ToByte";
    else if (_castType == TypeOf<std::int16_t>()) function = "Convert.ToInt16";
    else if (_castType == TypeOf<std::int32_t>()) function = "Convert.ToInt32";
    else if (_castType == TypeOf<std::int64_t>()) function = "Convert.ToInt64";
    else if (_castType == TypeOf<float>()) function = "Convert.ToSingle";
    else if (_castType == TypeOf<double>()) function = "Convert.ToDouble";
    if (function) {
        writer.text += function;
        writer.text += "(";
        _expression->Export(writer, indent);
        writer.text += ")";
        return;
    }
    // The inner parentheses make the cast cover the whole operand: without them `a + b` would
    // print as (T)a + b and only a would be cast.
    writer.text += "((" + Internal::FriendlyName(_castType) + ")(";
    _expression->Export(writer, indent);
    writer.text += "))";
}

// Takes ownership of castType but keeps only the type it names; the term itself is destroyed with
// the parameter.
AsExpression::AsExpression(std::unique_ptr<Expression> expToCast, std::unique_ptr<Expression> castType,
                           const Token& token, ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _expression(std::move(expToCast)) {
    // The checks below rely on this not returning: the second one dereferences _castType, which is
    // null in the case the first one reports.
    const auto fail = [&](const std::string& message) { Internal::ThrowCompileError(token, parsingContext, message); };
    // A null castType or another kind of node gives null here, so both end in the "type constant"
    // error.
    const auto* term = dynamic_cast<TerminalExpression*>(castType.get());
    if (term) _castType = Internal::AsTypeObject(term->value());
    if (!_castType) fail("'as' statement must refer to a type constant");
    // The result must be able to be absent, so int is refused while int? passes: it is a value
    // type too, but has an underlying type.
    if (_castType->IsValueType() && !_castType->GetNullableUnderlyingType())
        fail("the 'as' operator cannot be used with non-nullable value type");
}

Any AsExpression::Eval(const TypeInfo* context) {
    Any value = _expression->Eval(context);
    // Leaves before the type test, so an absent operand never reaches the conversion.
    if (!value.HasValue()) return value;
    // This compares types only; an error raised while converting the particular value still
    // reaches the caller.
    if (!ConvertAny::CanConvert(value.Type(), _castType)) return Any();
    return ConvertAny::ConvertByType(value, _castType);
}

void AsExpression::ExportImpl(ExportWriter& writer, int indent) const {
    writer.text += "(";
    _expression->Export(writer, indent);
    writer.text += " as " + Internal::FriendlyName(_castType) + ")";
}

}  // namespace QuorScript
