#include "framework/data/ProxyDataAttribute.h"

namespace Framework::Data {

void ProxyDataAttribute::Reflect(TypeBuilder<ProxyDataAttribute>& t) {
    t.Name("Framework.Data", "ProxyDataAttribute").Base<Attribute>().Field("ProxyType", &ProxyDataAttribute::ProxyType);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ProxyDataAttribute)
