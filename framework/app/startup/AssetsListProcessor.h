#pragma once
// Asset lists (".assets"): the file's text decoded from JSON ({"Assets": {id: path}}) as an
// AssetsList. A text that is no such JSON fails the load.

#include <string>

#include "framework/assets/IAssetProcessor.h"
#include "framework/data/TypeInstance.h"

namespace Framework {

class AssetsListProcessor : public AssetManagement::IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<AssetsListProcessor>& t);
};

}  // namespace Framework

CELLBLOCK_EXTERN_TYPE(::Framework::AssetsListProcessor)
