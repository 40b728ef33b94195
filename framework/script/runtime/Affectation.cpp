/*
 * Assigns the result of one expression to another, with the type checks done once in the
 * constructor and the store done on each run. The constructor also decides whether the int
 * shortcut applies, by setting _intTarget. Eval goes through Any because it must return the value;
 * statements go through EvalDropped, which takes the shortcut when it can and otherwise stores
 * through the target's Affect.
 */
#include "framework/script/runtime/Affectation.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

Affectation::Affectation(const Token& token, std::unique_ptr<Expression> variable, std::unique_ptr<Expression> value,
                         ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _variable(std::move(variable)), _value(std::move(value)) {
    const Framework::TypeInfo* target = _variable->GetEvalType();
    const auto fail = [&](const std::string& message) { Internal::ThrowCompileError(token, parsingContext, message); };
    // Only CanConvert changes this, and a negative cost means no conversion exists. A null literal
    // or a missing value keeps 0 and passes the check below, which may therefore use _value
    // whenever the cost is negative.
    int cost = 0;
    if (_value && _value->IsNullLiteral()) {
        if (target && target->IsValueType() && !target->GetNullableUnderlyingType())
            fail(Internal::FullName(target) + " left value is not nullable in affectation");
    } else if (_value) {
        cost = TypeConversion::CanConvert(_value->GetEvalType(), target);
    }
    if (!_variable->CanBeAffected()) fail("Left value is read-only in affectation");
    if (cost < 0)
        fail("Cannot convert from " + Internal::FullName(_value->GetEvalType()) + " to " + Internal::FullName(target) +
             " in affectation");
    // The value's static type must be exactly int; the variable's own type may differ, and
    // EvalDropped deals with that.
    if (auto* reference = dynamic_cast<ScriptVariableReference*>(_variable.get());
        reference && _value && _value->GetEvalType() == Framework::TypeOf<std::int32_t>()) {
        _intTarget = reference->variable();
        _intType = Framework::TypeOf<std::int32_t>();
    }
}

Framework::Any Affectation::Eval(const Framework::TypeInfo*) {
    if (!_value) return Framework::Any();
    Framework::Any value = _value->Eval(_variable->GetEvalType());
    _variable->Affect(value);
    return value;
}

void Affectation::EvalDropped() {
    if (!_value) return;
    if (_intTarget) {
        // What the target's Affect does with the value, the value an int wherever it can be.
        std::int32_t out = 0;
        Framework::Any value;
        // False means the result did not come as an int and is in value instead of out.
        if (!_value->EvalInt(_intTarget->varType(), out, value)) {
            _intTarget->SetValue(value);
            return;
        }
        // Only an int variable can be overwritten in place. Storing 5 into a variable of another
        // type, or into a slot with no inline int, falls through to SetValue.
        if (_intTarget->varType() == _intType) {
            if (std::int32_t* held = Internal::InlineInt32(_intTarget->Slot(), _intType)) {
                *held = out;
                return;
            }
        }
        _intTarget->SetValue(Framework::Any(out));
        return;
    }
    _variable->Affect(_value->Eval(_variable->GetEvalType()));
}

// The qualified name bypasses virtual dispatch, so an override of EvalDropped in a derived class
// is not used here.
void Affectation::ExecuteVirtual(FlowControl&) { Affectation::EvalDropped(); }

void Affectation::ExportImpl(ExportWriter& writer, int indent) const {
    _variable->Export(writer, indent);
    writer.text += " = ";
    if (_value) _value->Export(writer, indent);
}

}  // namespace QuorScript
