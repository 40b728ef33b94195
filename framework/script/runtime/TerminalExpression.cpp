/*
 * Holds constants fixed at construction, so evaluating one only hands back the stored value. The
 * static type and the int flag are worked out once in the main constructor, which the token
 * constructor also goes through.
 */
#include "framework/script/runtime/TerminalExpression.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/LiteralValue.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::TypeOf;

TerminalExpression::TerminalExpression(Framework::Any obj, const Token& token, ParsingContext* parsingContext,
                                       const Framework::TypeInfo* type)
    : Expression(token.line, parsingContext), _val(std::move(obj)) {
    // A given type wins over the value's own: a null passed with the string type stays typed as
    // string, while a null without one falls back to the object type.
    _type = type ? type : _val.HasValue() ? _val.Type() : TypeOf<Framework::Any>();
    _isInt = _val.Type() == TypeOf<std::int32_t>();
}

bool TerminalExpression::EvalInt(const Framework::TypeInfo*, std::int32_t& out, Framework::Any& value) {
    if (_isInt) {
        // The cast is valid only because _isInt was set from the exact stored type; a long or a
        // double takes the path below and is returned through value.
        out = *static_cast<const std::int32_t*>(_val.Data());
        return true;
    }
    value = _val;
    return false;
}

TerminalExpression::TerminalExpression(const Token& token, ParsingContext* parsingContext)
    : TerminalExpression(LiteralValue(token), token, parsingContext,
                         token.type == TokenType::String ? TypeOf<std::string>() : nullptr) {}

void TerminalExpression::ExportImpl(ExportWriter& writer, int) const { writer.text += Internal::ExportValue(_val); }

const Framework::TypeInfo* NullExpression::GetEvalType() const { return TypeOf<Framework::Any>(); }

void NullExpression::ExportImpl(ExportWriter& writer, int) const { writer.text += "null"; }

}  // namespace QuorScript
