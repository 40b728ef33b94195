#pragma once
// On a property or field: a text to be localized. Read by tools only.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"

namespace Framework::Data {

class LocalizableAttribute : public Attribute {
public:
    static void Reflect(TypeBuilder<LocalizableAttribute>& t) {
        t.Name("Framework.Data", "LocalizableAttribute").Base<Attribute>().Constructor<>();
    }
};

}  // namespace Framework::Data
