#pragma once
// Attributes: objects attached to types, members and parameters at registration, read
// back through TypeInfo/MemberInfo::GetCustomAttributes. An attribute class derives from
// Attribute and is registered like any class (with Base<Attribute>()); an attribute class
// whose attributes must not pass to subclasses says NotInherited() in its registration.

namespace Framework {

class Attribute {
public:
    virtual ~Attribute() = default;
};

// Marks a method's last parameter as a variable-argument list (an array of the values
// passed after the fixed parameters).
class ParamArrayAttribute final : public Attribute {};

}  // namespace Framework
