/*
 * Registers the attribute with the type model under Attribute, exposing its store kind as a field.
 * No default constructor is described, since the class has none.
 */
#include "framework/data/ProxyDataTemplateAttribute.h"

namespace Framework::Data {

void ProxyDataTemplateAttribute::Reflect(TypeBuilder<ProxyDataTemplateAttribute>& t) {
    t.Name("Framework.Data", "ProxyDataTemplateAttribute")
        .Base<Attribute>()
        .Field("ProxyType", &ProxyDataTemplateAttribute::ProxyType);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ProxyDataTemplateAttribute)
