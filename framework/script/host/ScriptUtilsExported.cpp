// The development check of the exported scripts (see ScriptUtils.h).
#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/script/host/ExportedXmlScriptTest.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/InterpreterLock.h"
#include "platform/engine/Debug.h"

namespace QuorScript::Host {

// Compiles the scripts listed in an exported asset one after another and logs those that throw.
// The asset is fetched as raw bytes, parsed into entries by ExportedXmlScriptTest, and each entry
// is built as a temporary program that is dropped at once. False means the list could not be
// loaded or read; true means the loop reached its end, even if scripts failed on the way.
bool ScriptUtils::CompileAllExportedQuorScript() {
    using Framework::AssetManagement::AssetManager;
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        Framework::Log::Error("Failed Compile all exported QRScripts: no asset manager");
        return false;
    }
    const Framework::Any asset = assets->TryGetAsset(std::string(allExportedScriptFile), true);
    const auto* bytes = asset.TryGet<std::vector<std::uint8_t>>();
    if (!bytes) {
        Framework::Log::Error("Failed Compile all exported QRScripts");
        return false;
    }
    std::string error;
    const auto entries = ExportedXmlScriptTest::ReadList(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!entries) {
        Framework::Log::Error("Failed Compile all exported QRScripts: {0}", error);
        return false;
    }
    for (const ExportedXmlScriptTest& entry : *entries) {
        try {
            // Taken anew for each script and declared before the program, so the program is also
            // destroyed under the lock.
            InterpreterLock lock;
            QuorScriptProgram program(entry.script, false, nullptr, entry.id);
        } catch (const std::exception& e) {
            Framework::Log::ExceptionCategory("CompileExported", e, "");
        }
    }
    Engine::Debug::console().Write(Engine::LogType::Log, nullptr, "Finished compilation");
    return true;
}

}  // namespace QuorScript::Host
