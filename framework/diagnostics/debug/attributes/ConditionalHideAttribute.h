#pragma once
// Editor annotation: the field shows only while the boolean field named
// `ConditionalSourceField` of the same object is true (false when `Inverse`); hidden, not
// merely disabled, while the condition fails when `HideInInspector`. No constructor sets the
// second source field or its inversion.

#include <string>

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class ConditionalHideAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = ConditionAnnotation;

    explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector = false,
                                      bool inverse = false)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector), Inverse(inverse) {}

    const std::string ConditionalSourceField;
    std::string ConditionalSourceField2;
    bool InverseSourceField2 = false;
    const bool HideInInspector;
    const bool Inverse;

    static void Reflect(TypeBuilder<ConditionalHideAttribute>& t) {
        t.Name("Framework.Diagnostics", "ConditionalHideAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
