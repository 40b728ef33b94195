/*
 * Implements the postfix step in two ways. When the target is a script variable declared int that
 * holds an int, the slot is changed directly; any other target is read with Eval, stepped as an
 * int and written back with Affect. EvalDropped serves callers that need no result and avoids
 * building the old value where it can.
 */
#include "framework/script/runtime/IncDecExpression.h"

#include <array>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

IncDecExpression::IncDecExpression(const Token& token, std::unique_ptr<Expression> var, int valueToAdd,
                                   ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _var(std::move(var)), _intType(TypeOf<std::int32_t>()), _valueToAdd(valueToAdd) {
    if (!_var->CanBeAffected()) Internal::ThrowCompileError(token, parsingContext, "Left value is read-only for operator " + token.value);
    const TypeInfo* t = _var->GetEvalType();
    const TypeInfo* found = nullptr;
    if (t) {
        // The check always uses a byte as second operand, whatever the step's sign, so "--" is
        // also accepted by way of operator_plus.
        std::vector<const TypeInfo*> argTypes{t, TypeOf<std::uint8_t>()};
        if (MethodResolution::Get(TypeOf<OperatorImplementations>(), true, "operator_plus", argTypes, nullptr, nullptr))
            found = t;
    }
    if (!found)
        Internal::ThrowCompileError(token, parsingContext,
             "No valid conversion for operator " + token.value + " found with " + Internal::FullName(t) + " as input");
    // Stays null for other targets, such as an indexer, which sends Eval down the general path.
    if (auto* reference = dynamic_cast<ScriptVariableReference*>(_var.get())) _variable = reference->variable();
}

namespace {

// Adds as unsigned because signed overflow is undefined: 2147483647 with step 1 wraps to
// -2147483648.
std::int32_t Step(std::int32_t value, int step) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(step));
}

}  // namespace

// Both the declared type and the held value must be int; the slot is looked up on each call, as
// the current frame can differ.
Any* IncDecExpression::IntSlot() const {
    if (!_variable || _variable->varType() != _intType) return nullptr;
    Any& slot = _variable->Slot();
    return slot.Type() == _intType ? &slot : nullptr;
}

Any IncDecExpression::Eval(const TypeInfo*) {
    if (Any* slot = IntSlot()) {
        // Copied before the slot is overwritten, because the result is the value before the step.
        Any old = *slot;
        *slot = Any(Step(*static_cast<const std::int32_t*>(old.Data()), _valueToAdd));
        return old;
    }
    const TypeInfo* type = _var->GetEvalType();
    Any old = _var->Eval(nullptr);
    std::int32_t value = old.Type() == TypeOf<std::int32_t>()
                             ? *static_cast<const std::int32_t*>(old.Data())
                             : Framework::TypeHelper::ChangeType(old, TypeOf<std::int32_t>()).As<std::int32_t>();
    value = Step(value, _valueToAdd);
    if (type == TypeOf<std::int32_t>()) {
        _var->Affect(Any(value));
    } else {
        // The target gets its own type back: a float 3.5 with step -1 reads as 4, becomes 3 and is
        // stored as 3.0, while the result is still 3.5.
        _var->Affect(Framework::TypeHelper::ChangeType(Any(value), type));
    }
    return old;
}

void IncDecExpression::EvalDropped() {
    if (Any* slot = IntSlot()) {
        // Null when the int cannot be reached in place; Eval then does the same store.
        if (std::int32_t* held = Internal::InlineInt32(*slot, _intType)) {
            *held = Step(*held, _valueToAdd);
            return;
        }
    }
    Eval(nullptr);
}

void IncDecExpression::ExecuteVirtual(FlowControl&) { IncDecExpression::EvalDropped(); }

// The sign comes from the number, so a decrement of x is written "x += -1".
void IncDecExpression::ExportImpl(ExportWriter& writer, int indent) const {
    _var->Export(writer, indent);
    writer.text += " += " + std::to_string(_valueToAdd);
}

}  // namespace QuorScript
