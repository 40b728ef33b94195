#pragma once
// Texts: the text of a web request or a file reader. Another source, or no text, fails with an invalid operation.

#include <string>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"

namespace Framework::AssetManagement {

class TextProcessor : public IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<TextProcessor>& t) {
        t.Name("Framework.AssetManagement", "TextProcessor").Implements<IAssetProcessor>().TypeAttribute(FileExtensionAttribute::Make({".json", ".txt", ".atlas"}));
    }
};

}  // namespace Framework::AssetManagement
