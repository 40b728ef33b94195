#pragma once
// Script files (".qrs"): the file's text compiled into a QuorScriptProgram, which is the
// loaded object (the asset manager caches it, so a cached file is not compiled again). A
// compile error fails the load.

#include <string>

#include "core/util/Registration.h"
#include "framework/assets/IAssetProcessor.h"

namespace QuorScript {

class ScriptProcessor : public Framework::AssetManagement::IAssetProcessor {
public:
    Framework::Any Process(const std::string& id, const Framework::Any& source) override;

    static void Reflect(Framework::TypeBuilder<ScriptProcessor>& t);
};

}  // namespace QuorScript
