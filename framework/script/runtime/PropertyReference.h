#pragma once
// target.Member: a property, else a field, else an event of the target's type, bound when
// built ("'{1}' does not contain a definition for '{0}'"). The access is static when the
// target is not a script variable and its static type is the type-object type: the target,
// evaluated when the node is built, gives the type. An instance access on an absent target
// is a RunTimeException "TargetException: Non-static field requires a target". An event
// reads as absent and takes no value.

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class PropertyReference : public Expression {
public:
    PropertyReference(std::unique_ptr<Expression> varRef, const Token& token, ParsingContext* parsingContext);

    std::string ClassName() const override { return "PropertyReference"; }
    // "Property {0} evaluated from {1}" (the target's text, the property's), or "... from null"
    // without a property.
    std::string ToString() const override;
    bool CanBeRead() const override;
    bool CanBeAffected() const override;
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    void Affect(const Framework::Any& value) override;
    const Framework::TypeInfo* GetEvalType() const override;

    const Framework::EventInfo* eventInfo() const { return _eventInfo; }
    // The bound property, field or event.
    const Framework::MemberInfo* member() const;
    // The node of the object read (of the type object for a static member).
    Expression* target() const { return _varReference.get(); }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    Framework::Any Target(const Framework::TypeInfo* context);

    std::unique_ptr<Expression> _varReference;
    bool _isStatic = false;
    const Framework::FieldInfo* _fieldInfo = nullptr;
    const Framework::PropertyInfo* _propertyInfo = nullptr;
    const Framework::EventInfo* _eventInfo = nullptr;
};

}  // namespace QuorScript
