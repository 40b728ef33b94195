/*
 * Describes the proxy's store class to the type registry: its base, the attribute that ties it to
 * the proxy kind SaveObject, and its three constructors with their parameter names.
 */
#include "framework/save/SaveObjectProxy.h"

namespace Framework::Save {

void SaveObjectProxy::Reflect(TypeBuilder<SaveObjectProxy>& t) {
    t.Name("Framework.Save", "SaveObjectProxy")
        .Base<SaveObject>()
        .TypeAttribute(Any(std::make_shared<Data::ProxyDataTemplateAttribute>(Data::ProxyDataType::SaveObject)))
        .Constructor<>()
        .Constructor<std::optional<std::string>>({"storage"})
        .Constructor<std::optional<std::string>, CreateStore>({"storage", "createStore"});
}

}  // namespace Framework::Save

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Save::SaveObjectProxy)
