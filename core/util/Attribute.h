#pragma once
// Attributes: objects attached to types, members and parameters at registration, read
// back through TypeInfo/MemberInfo::GetCustomAttributes. An attribute class derives from
// Attribute and is registered like any class (with Base<Attribute>()); an attribute class
// whose attributes must not pass to subclasses says NotInherited() in its registration.

#include <string>

namespace Framework {

class Attribute {
public:
    virtual ~Attribute() = default;
};

// Marks a method's last parameter as a variable-argument list (an array of the values
// passed after the fixed parameters).
class ParamArrayAttribute final : public Attribute {};

// Marks a member as one that should no longer be used; tools that list members leave it out.
class ObsoleteAttribute final : public Attribute {
public:
    ObsoleteAttribute() = default;
    explicit ObsoleteAttribute(std::string message) : Message(std::move(message)) {}
    std::string Message;
};

}  // namespace Framework
