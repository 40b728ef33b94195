#pragma once
// Turns the raw source of a read file (a finished Engine::WebRequest or an AssetFileReader,
// held in an Any) into the object to cache. Each processor class declares the extensions
// it serves with a FileExtensionAttribute in its registration (see AssetsModule.h).
// Failures are thrown (they fail the load); processors log nothing themselves.

#include <string>

#include "core/util/Any.h"
#include "core/util/Registration.h"

namespace Framework::AssetManagement {

class IAssetProcessor {
public:
    virtual ~IAssetProcessor() = default;
    virtual Any Process(const std::string& id, const Any& source) = 0;

    static void Reflect(TypeBuilder<IAssetProcessor>& t) {
        t.Name("Framework.AssetManagement", "IAssetProcessor").Interface();
    }
};

}  // namespace Framework::AssetManagement
