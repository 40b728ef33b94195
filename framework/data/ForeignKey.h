#pragma once
// On a property: the record type whose IDs the property holds. Read by tools only.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class ForeignKey : public Attribute {
public:
    explicit ForeignKey(const TypeInfo* keyType) : KeyType(keyType) {}
    const TypeInfo* KeyType;

    static void Reflect(TypeBuilder<ForeignKey>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ForeignKey)
