#pragma once
// Editor annotation: a reference to a data asset unfolds in place to edit the asset's own
// fields; always unfolded when `alwaysExpanded`.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class ExpandableAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    ExpandableAttribute(bool alwaysExpanded, bool scriptableConfigMode)
        : alwaysExpanded(alwaysExpanded), scriptableConfigMode(scriptableConfigMode) {}

    bool alwaysExpanded;
    bool scriptableConfigMode;

    static void Reflect(TypeBuilder<ExpandableAttribute>& t) {
        t.Name("Framework.Diagnostics", "ExpandableAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
