#pragma once
// Asset bundles: the bundle of a web request (or of a class derived from it) or of a file reader, its engine name set to the asset id (by that name the loader finds a bundle still held). No bundle fails with an invalid operation.

#include <string>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"

namespace Framework::AssetManagement {

class AssetBundleProcessor : public IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<AssetBundleProcessor>& t) {
        t.Name("Framework.AssetManagement", "AssetBundleProcessor").Implements<IAssetProcessor>().TypeAttribute(FileExtensionAttribute::Make({".bdlpack"}));
    }
};

}  // namespace Framework::AssetManagement
