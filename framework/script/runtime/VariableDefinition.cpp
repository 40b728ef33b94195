/*
 * Keeps a variable's type, name and write permission, and guards what goes into its slot. Values
 * are either checked against the type or cast to it, and an absent initial value is replaced by
 * the type's default. Export relies on the writer's record so that a variable is declared once.
 */
#include "framework/script/runtime/VariableDefinition.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/ConvertAny.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;

VariableDefinition::VariableDefinition(const TypeInfo* varType, std::string identifier, bool readOnly)
    : _type(varType), _identifier(std::move(identifier)), _canAffect(!readOnly) {}

void VariableDefinition::ThrowNotRunning() const {
    throw Base::InvalidOperationException("The variable '" + _identifier +
                                          "' belongs to a script function that is not running.");
}

Any VariableDefinition::DefaultValue() const {
    // Reference types, void, nullables and a missing type start absent; other value types get a
    // fresh instance, so an int starts at 0.
    if (!_type || !_type->IsValueType() || Internal::IsVoid(_type)) return Any();
    if (_type->GetNullableUnderlyingType()) return Any();
    return _type->CreateInstance();
}

// The given value is stored as it is, without the conversion check.
void VariableDefinition::Initialize(const Any& val) { Slot() = val.HasValue() ? val : DefaultValue(); }

// Returns the value in the form to be stored, or throws when the type cannot take it. Null passes
// for reference and nullable types only.
Any VariableDefinition::Checked(const Any& value) const {
    if (!value.HasValue()) {
        if (_type->IsValueType() && !_type->GetNullableUnderlyingType())
            throw RunTimeException("Can't convert from null to " + _type->FullName());
        return value;
    }
    const TypeInfo* from = value.Type();
    if (from == _type) return value;
    if (TypeConversion::CanConvert(from, _type) < 0)
        throw RunTimeException("Can't convert from " + from->FullName() + " to " + _type->FullName());
    // A value type must hold exactly its own type: an int 5 for a double variable passes the check
    // with cost 0 and is converted to a double here. A reference type keeps the value unchanged,
    // so an object variable holds the int itself.
    if (_type->IsValueType()) return ConvertAny::ConvertByType(value, _type);
    return value;
}

// Unlike Checked, this does not ask CanConvert first; the outcome rests on ConvertByType alone.
void VariableDefinition::SetValueAutoCast(const Any& value) { Slot() = ConvertAny::ConvertByType(value, _type); }

// Only the declared type changes; a value already in the slot is not converted.
void VariableDefinition::SetType(const TypeInfo* type) { _type = type; }

bool VariableDefinition::Export(ExportWriter& writer, int indent, bool withAssignation, bool asParameter) const {
    // Marks and tests in one step, and must come before any text is written.
    if (!writer.MarkWritten(this)) return false;
    if (!asParameter) Expression::AddIndent(writer.text, indent);
    writer.text += Internal::FriendlyName(_type) + " " + _identifier;
    if (withAssignation) {
        // A frame variable has no lasting value outside a call, so its default is written; a
        // top-level one shows its current value.
        const Any value = _frameIndex >= 0 ? DefaultValue() : _value;
        writer.text += " = " + Internal::ExportValue(value) + ";\n";
    }
    return true;
}

}  // namespace QuorScript
