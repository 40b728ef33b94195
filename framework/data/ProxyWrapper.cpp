/*
 * Both constructors give a wrapper its own new BasicProxy, so typed property reads and writes work
 * at once, before SetProxy puts another store in its place.
 */
#include "framework/data/ProxyWrapper.h"

#include "framework/data/BasicProxy.h"

namespace Framework::Data {

ProxyWrapper::ProxyWrapper() : _proxyData(std::make_shared<BasicProxy>()) {}

ProxyWrapper::ProxyWrapper(std::span<const TypeInfo* const>, std::span<const Any>)
    : _proxyData(std::make_shared<BasicProxy>()) {}

}  // namespace Framework::Data

namespace Framework::Data {

void ProxyWrapper::Reflect(TypeBuilder<ProxyWrapper>& t) {
    t.Name("Framework.Data", "ProxyWrapper").Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ProxyWrapper)
