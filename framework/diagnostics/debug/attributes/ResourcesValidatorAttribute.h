#pragma once
// Editor annotation: the field holds a path that must name a packed resource under
// `pathPrefix`.

#include <string>

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class ResourcesValidatorAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    ResourcesValidatorAttribute() = default;
    explicit ResourcesValidatorAttribute(std::string pathPrefix) : pathPrefix(std::move(pathPrefix)) {}

    const std::string pathPrefix;

    static void Reflect(TypeBuilder<ResourcesValidatorAttribute>& t) {
        t.Name("Framework.Diagnostics", "ResourcesValidatorAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
