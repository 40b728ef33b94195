/*
 * Binds a member name to a property, field or event once, in the constructor, and then reads or
 * writes through that binding. Exactly one of the three member pointers is set when construction
 * succeeds, and the other methods choose their branch by testing them. Reads and writes of
 * properties and fields both go through Target, which evaluates the target expression anew each
 * time for an instance member and skips it for a static one.
 */
#include "framework/script/runtime/PropertyReference.h"

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;

PropertyReference::PropertyReference(std::unique_ptr<Expression> varRef, const Token& token,
                                     ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _varReference(std::move(varRef)) {
    // A script variable whose static type is the type-object type still counts as an instance: its
    // value is not known while compiling, so members are looked up on the type object itself. Any
    // other expression of that type is evaluated now, with no context, and the type it yields is
    // searched for static members.
    const TypeInfo* type = _varReference->GetEvalType();
    const bool instance =
        dynamic_cast<ScriptVariableReference*>(_varReference.get()) || type != Internal::TypeObjectType();
    _isStatic = !instance;
    if (_isStatic) type = Internal::AsTypeObject(_varReference->Eval(nullptr));
    if (type) {
        // The order sets the precedence: a field is looked up only when no property matched, and
        // an event only when neither did.
        _propertyInfo = MethodResolution::GetProperty(type, token.value, _isStatic);
        if (!_propertyInfo) _fieldInfo = MethodResolution::GetField(type, token.value, _isStatic);
        if (!_propertyInfo && !_fieldInfo) _eventInfo = MethodResolution::GetEvent(type, token.value, _isStatic);
    }
    if (!_propertyInfo && !_fieldInfo && !_eventInfo)
        Internal::ThrowCompileError(token, parsingContext,
                                    "'" + Internal::FullName(type) + "' does not contain a definition for '" +
                                       token.value + "'");
}

std::string PropertyReference::ToString() const {
    return "Property " + _varReference->ToString() + " evaluated from " +
           (_propertyInfo ? Internal::FullName(_propertyInfo->PropertyType()) + " " + _propertyInfo->Name()
                          : std::string("null"));
}

bool PropertyReference::CanBeRead() const {
    // A property must both report itself readable and supply a getter; fields and events pass
    // unconditionally.
    if (_propertyInfo) return _propertyInfo->CanRead() && _propertyInfo->GetGetMethod() != nullptr;
    return true;
}

bool PropertyReference::CanBeAffected() const {
    if (_propertyInfo) return _propertyInfo->CanWrite() && _propertyInfo->GetSetMethod() != nullptr;
    // An init-only field can be read but not assigned.
    if (_fieldInfo) return !_fieldInfo->IsInitOnly();
    if (_eventInfo) return _eventInfo->IsPublic();
    return true;
}

const Framework::MemberInfo* PropertyReference::member() const {
    if (_propertyInfo) return _propertyInfo;
    if (_fieldInfo) return _fieldInfo;
    return _eventInfo;
}

Any PropertyReference::Target(const TypeInfo* context) {
    // A static member has no target object, so an absent value is passed to the accessors.
    if (_isStatic) return Any();
    Any target = _varReference->Eval(context);
    if (!target.HasValue()) throw RunTimeException(this, "TargetException: Non-static field requires a target");
    return target;
}

Any PropertyReference::Eval(const TypeInfo* context) {
    // Returning before Target means that the target expression is not evaluated for an event, so
    // an absent target raises nothing here.
    if (_eventInfo) return Any();
    Any target = Target(context);
    if (_propertyInfo) return _propertyInfo->GetValue(target);
    return _fieldInfo->GetValue(target);
}

void PropertyReference::Affect(const Any& value) {
    if (_eventInfo) return;
    Any target = Target(nullptr);
    if (_propertyInfo) {
        _propertyInfo->SetValue(target, value);
    } else {
        _fieldInfo->SetValue(target, value);
    }
}

const TypeInfo* PropertyReference::GetEvalType() const {
    if (_propertyInfo) return _propertyInfo->PropertyType();
    if (_fieldInfo) return _fieldInfo->FieldType();
    // The constructor fails when nothing is bound, so with no property and no field the event
    // pointer is set.
    return _eventInfo->EventHandlerType();
}

void PropertyReference::ExportImpl(ExportWriter& writer, int indent) const {
    _varReference->Export(writer, indent);
    writer.text += ".";
    writer.text += _fieldInfo ? _fieldInfo->Name() : _propertyInfo ? _propertyInfo->Name() : _eventInfo->Name();
}

}  // namespace QuorScript
