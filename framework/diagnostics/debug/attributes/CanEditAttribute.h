/*
 * Defines a marker without data: its presence is the whole message, and its usage allows it once
 * per field and passes it on to derived classes.
 */
#pragma once
// Editor annotation: the field may be edited.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class CanEditAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    static void Reflect(TypeBuilder<CanEditAttribute>& t) {
        t.Name("Framework.Diagnostics", "CanEditAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
