#pragma once
// The processor of every extension that no processor serves: the raw bytes of a web request or a file reader (a copy); none for no source and for any other kind of source. It declares no extension.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"

namespace Framework::AssetManagement {

class DefaultProcessor : public IAssetProcessor {
public:
    DefaultProcessor();
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<DefaultProcessor>& t) {
        t.Name("Framework.AssetManagement", "DefaultProcessor").Implements<IAssetProcessor>();
    }

private:
    // Per exact class of raw source, its conversion to bytes.
    std::vector<std::pair<const TypeInfo*, std::function<std::vector<std::uint8_t>(const Any&)>>> _processMethods;
};

}  // namespace Framework::AssetManagement
