#include "framework/assets/AssetsModule.h"

#include <mutex>

#include "core/util/TypeRegistry.h"
#include "framework/assets/AssetBundleProcessor.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/ImageProcessor.h"
#include "framework/assets/SoundProcessor.h"
#include "framework/assets/TextProcessor.h"

namespace Framework::AssetManagement {

void RegisterAssetsModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        Module& module = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<FileExtensionAttribute>(module);
        AddType<IAssetProcessor>(module);
        AddType<DefaultProcessor>(module);
        AddType<AssetBundleProcessor>(module);
        AddType<ImageProcessor>(module);
        AddType<SoundProcessor>(module);
        AddType<TextProcessor>(module);
    });
}

}  // namespace Framework::AssetManagement
