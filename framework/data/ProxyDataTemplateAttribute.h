#pragma once
// On a store class: the kind of property store the class implements (ProxyDataFactory maps
// each kind to the one class that carries it).

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/ProxyDataType.h"

namespace Framework::Data {

class ProxyDataTemplateAttribute : public Attribute {
public:
    explicit ProxyDataTemplateAttribute(ProxyDataType proxyType) : ProxyType(proxyType) {}
    ProxyDataType ProxyType;

    static void Reflect(TypeBuilder<ProxyDataTemplateAttribute>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ProxyDataTemplateAttribute)
