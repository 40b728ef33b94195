#include "framework/assets/AssetProcessorManager.h"

#include <typeinfo>

#include "core/Log.h"
#include "core/util/AssemblyHelper.h"
#include "core/util/TypeRegistry.h"
#include "framework/assets/AssetsModule.h"
#include "framework/assets/FileExtensionAttribute.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

AssetProcessorManager::AssetProcessorManager(const Processors& processors) {
    RegisterAssetsModule();
    for (const auto& processor : processors) {
        if (!processor) continue;
        for (const std::string& extension : FileExtensionAttribute::Of(ClassOf(*processor)))
            AddProcessor(extension, processor);
    }
}

void AssetProcessorManager::AddProcessor(const std::string& extension, std::shared_ptr<IAssetProcessor> processor) {
    if (_processors.contains(extension))
        throw Base::ArgumentException("An item with the same key has already been added. Key: " + extension);
    _processors.emplace(extension, std::move(processor));
}

IAssetProcessor* AssetProcessorManager::GetProcessor(std::string_view extension) const {
    const auto it = _processors.find(extension);
    return it == _processors.end() ? nullptr : it->second.get();
}

const TypeInfo* AssetProcessorManager::ClassOf(const IAssetProcessor& processor) {
    return TypeRegistry::Instance().Find(typeid(processor));
}

void AssetProcessorManager::CheckMissingProcessors(const Processors& processors) {
    RegisterAssetsModule();
    const std::vector<const TypeInfo*> classes = AssemblyHelper::GetTypeByParent<IAssetProcessor>(true);
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
        const TypeInfo* type = *it;
        if (FileExtensionAttribute::Of(type).empty()) continue;
        bool present = false;
        for (const auto& p : processors) present = present || (p && ClassOf(*p) == type);
        if (!present)
            Log::ErrorCategory("AssetProcessorManager", "Processor '{0}' has not been added to initial processors list",
                               type->Name());
    }
}

}  // namespace Framework::AssetManagement
