#pragma once
// Sounds: the audio clip of a web request, its engine name set to the asset id. A file reader fails as not implemented; no clip fails with an invalid operation.

#include <string>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"

namespace Framework::AssetManagement {

class SoundProcessor : public IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<SoundProcessor>& t) {
        t.Name("Framework.AssetManagement", "SoundProcessor").Implements<IAssetProcessor>().TypeAttribute(FileExtensionAttribute::Make({".mp3", ".ogg"}));
    }
};

}  // namespace Framework::AssetManagement
