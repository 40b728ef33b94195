#pragma once
// Images: the texture (PNG or JPEG) of a web request or a file reader, its engine name set to the asset id. No texture (also for any other source) fails with an invalid operation.

#include <string>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"

namespace Framework::AssetManagement {

class ImageProcessor : public IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<ImageProcessor>& t) {
        t.Name("Framework.AssetManagement", "ImageProcessor").Implements<IAssetProcessor>().TypeAttribute(FileExtensionAttribute::Make({".png", ".jpg"}));
    }
};

}  // namespace Framework::AssetManagement
