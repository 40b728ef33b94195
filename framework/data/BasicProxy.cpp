/*
 * Describes the map-backed store to the type registry as a default-constructible implementation of
 * IProxyData.
 */
#include "framework/data/BasicProxy.h"

namespace Framework::Data {

void BasicProxy::Reflect(TypeBuilder<BasicProxy>& t) {
    t.Name("Framework.Data", "BasicProxy").Implements<IProxyData>().Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::BasicProxy)
