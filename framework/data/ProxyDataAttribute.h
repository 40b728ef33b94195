#pragma once
// On a record class: the kind of property store records of the class want.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/ProxyDataType.h"

namespace Framework::Data {

class ProxyDataAttribute : public Attribute {
public:
    explicit ProxyDataAttribute(ProxyDataType proxyType) : ProxyType(proxyType) {}
    ProxyDataType ProxyType;

    static void Reflect(TypeBuilder<ProxyDataAttribute>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ProxyDataAttribute)
