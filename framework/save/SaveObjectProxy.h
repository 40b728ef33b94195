#pragma once
// The save object a game-data ProxyWrapper carries as its property store: the store class
// of the proxy kind SaveObject.

#include "framework/data/ProxyDataTemplateAttribute.h"
#include "framework/save/SaveObject.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Save {

class SaveObjectProxy : public SaveObject {
public:
    SaveObjectProxy() = default;
    explicit SaveObjectProxy(std::optional<std::string> storage) : SaveObject(std::move(storage)) {}
    SaveObjectProxy(std::optional<std::string> storage, const CreateStore& createStore)
        : SaveObject(std::move(storage), createStore) {}

    static void Reflect(TypeBuilder<SaveObjectProxy>& t);
};

}  // namespace Framework::Save

CELLBLOCK_EXTERN_TYPE(::Framework::Save::SaveObjectProxy)
