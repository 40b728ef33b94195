#pragma once
// Editor annotation: an enumeration field edited as a set of flags; `enumName` labels it
// when given.

#include <optional>
#include <string>

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class EnumFlagAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string name) : enumName(std::move(name)) {}

    std::optional<std::string> enumName;

    static void Reflect(TypeBuilder<EnumFlagAttribute>& t) {
        t.Name("Framework.Diagnostics", "EnumFlagAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
