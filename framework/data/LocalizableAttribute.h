#pragma once
// On a property or field: a text to be localized. Read by tools only.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class LocalizableAttribute : public Attribute {
public:
    static void Reflect(TypeBuilder<LocalizableAttribute>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::LocalizableAttribute)
