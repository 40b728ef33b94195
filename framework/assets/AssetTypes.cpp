#include "framework/assets/AssetTypes.h"

#include "core/util/TypeRegistry.h"
#include "framework/assets/AssetBundleProcessor.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/ImageProcessor.h"
#include "framework/assets/SoundProcessor.h"
#include "framework/assets/TextProcessor.h"

namespace Framework::AssetManagement {

void AssetTypes::Register() {
    static const bool registered = [] {
        Module& module = TypeRegistry::Instance().AddModule("CalderFramework");
        AddType<FileExtensionAttribute>(module);
        AddType<IAssetProcessor>(module);
        AddType<DefaultProcessor>(module);
        AddType<AssetBundleProcessor>(module);
        AddType<ImageProcessor>(module);
        AddType<SoundProcessor>(module);
        AddType<TextProcessor>(module);
        return true;
    }();
    (void)registered;
}

}  // namespace Framework::AssetManagement
