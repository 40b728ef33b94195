#pragma once
// Editor annotation: in place of the field, a button that calls the object's method named
// `methodName`; a small one when `mini`.

#include <string>

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class ButtonAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    ButtonAttribute(std::string MethodName, bool _mini) : methodName(std::move(MethodName)), mini(_mini) {}

    const std::string methodName;
    bool mini;

    static void Reflect(TypeBuilder<ButtonAttribute>& t) {
        t.Name("Framework.Diagnostics", "ButtonAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
