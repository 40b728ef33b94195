#pragma once
// One script variable: its declared host type, its name, whether scripts may assign it, and
// where its value lives. A variable of the program's top level (and any variable no function
// placed in its frame) keeps one shared slot; a function's return variable, parameters and
// locals live at an index of the frame of the call now running (ScriptFrame), so every call
// and every routine has its own. A frame variable read with no frame running gives its
// type's default value.
//
// SetValue (the store of an assignment):
//  1. a value whose run-time type costs a negative conversion to the declared type is a
//     RunTimeException "Can't convert from {0} to {1}"; an absent value into a value type
//     "Can't convert from null to {0}" (full type names);
//  2. into a value type of another type than the value's, the value is converted (an int
//     stored into a float variable becomes a float); a reference-type variable takes the
//     value as it is;
//  3. the result goes into the slot.

#include <string>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/script/runtime/ScriptFrame.h"

namespace QuorScript {

class ExportWriter;

class VariableDefinition {
public:
    enum class Usage : std::int32_t {
        // A variable of a block or of a function body.
        Local = 0,
        // Declared in the program's top scope.
        Static = 1,
        // A function parameter.
        Argument = 2,
        // The return variable of a function ("$return").
        Return = 3,
        // The return variable of a function that contains yield return.
        YieldReturn = 4,
    };

    VariableDefinition(const Framework::TypeInfo* varType, std::string identifier, bool readOnly = false);
    VariableDefinition(const VariableDefinition&) = delete;
    VariableDefinition& operator=(const VariableDefinition&) = delete;

    Usage usage = Usage::Local;

    // Stores `val` when present, else the type's default value (absent for reference types).
    void Initialize(const Framework::Any& val);
    void SetValue(const Framework::Any& value) {
        Framework::Any& slot = Slot();
        if (_type && value.Type() == _type)
            slot = value;  // nothing to check or convert
        else
            slot = Checked(value);
    }
    // The value SetValue stores (checked and converted), without storing it.
    Framework::Any ConvertForStore(const Framework::Any& value) const {
        return _type && value.Type() == _type ? value : Checked(value);
    }
    // Stores the value converted to the type (ConvertAny::ConvertByType), without the check.
    void SetValueAutoCast(const Framework::Any& value);
    Framework::Any GetValue() const {
        if (_frameIndex < 0) return _value;
        if (const Framework::Any* frame = ScriptFrame::Current()) return frame[_frameIndex];
        return DefaultValue();
    }

    const Framework::TypeInfo* varType() const { return _type; }
    const std::string& identifier() const { return _identifier; }
    bool canAffect() const { return _canAffect; }
    void SetType(const Framework::TypeInfo* type);

    // The index in its function's frame, or -1 for the shared slot.
    int frameIndex() const { return _frameIndex; }
    void SetFrameIndex(int index) { _frameIndex = index; }

    // A fresh default value of the type: a new instance for value types, else absent.
    Framework::Any DefaultValue() const;

    // The declaration form: nothing (false) when the writer already has the variable; else
    // `indent` tabs unless a parameter, the friendly type name, " ", the name, and with
    // assignment " = ", the literal form of the value (the type's default for a frame
    // variable) and ";\n".
    bool Export(ExportWriter& writer, int indent, bool withAssignation, bool asParameter) const;

    // The node text of references to the variable.
    std::string ToString() const { return "QuorScript.VariableDefinition"; }

    // Where the value lives now: the shared slot, or the slot of the running frame (a frame
    // variable with no frame running is an InvalidOperationException).
    Framework::Any& Slot() {
        if (_frameIndex < 0) return _value;
        if (Framework::Any* frame = ScriptFrame::Current()) return frame[_frameIndex];
        ThrowNotRunning();
    }

private:
    [[noreturn]] void ThrowNotRunning() const;
    // The value checked and converted for storing (SetValue steps 1 and 2).
    Framework::Any Checked(const Framework::Any& value) const;

    const Framework::TypeInfo* _type;
    std::string _identifier;
    bool _canAffect;
    int _frameIndex = -1;
    Framework::Any _value;
};

}  // namespace QuorScript
