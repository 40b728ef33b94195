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
    _type = type ? type : _val.HasValue() ? _val.Type() : TypeOf<Framework::Any>();
}

TerminalExpression::TerminalExpression(const Token& token, ParsingContext* parsingContext)
    : TerminalExpression(LiteralValue(token), token, parsingContext,
                         token.type == TokenType::String ? TypeOf<std::string>() : nullptr) {}

void TerminalExpression::ExportImpl(ExportWriter& writer, int) const { writer.text += Internal::ExportValue(_val); }

const Framework::TypeInfo* NullExpression::GetEvalType() const { return TypeOf<Framework::Any>(); }

void NullExpression::ExportImpl(ExportWriter& writer, int) const { writer.text += "null"; }

}  // namespace QuorScript
