#pragma once
// Editor annotation: the field's value is shown without letting it be edited.
//
//   t.Field("defaultQualityIndex", &QualitySettingsManager::defaultQualityIndex)
//       .Attribute(ReadOnlyAttribute::Make());

#include <memory>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class ReadOnlyAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    static Any Make() { return Any(std::make_shared<ReadOnlyAttribute>()); }

    static void Reflect(TypeBuilder<ReadOnlyAttribute>& t) {
        t.Name("Framework.Diagnostics", "ReadOnlyAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
