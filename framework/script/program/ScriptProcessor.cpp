/*
 * Turns a source asset's text into a shared QuorScriptProgram and registers the class as the
 * processor for script files.
 */
#include "framework/script/program/ScriptProcessor.h"

#include <memory>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/ProcessorHelper.h"
#include "framework/script/program/QuorScriptProgram.h"

namespace QuorScript {

Framework::Any ScriptProcessor::Process(const std::string&, const Framework::Any& source) {
    // The constructor's lazyCompile defaults to false, so parsing and the first run of the
    // top-level assignments happen during the load, not at the first Exec.
    auto program = std::make_shared<QuorScriptProgram>(Framework::AssetManagement::ProcessorHelper::GetText(source));
    return Framework::Any::Shared(program);
}

void ScriptProcessor::Reflect(Framework::TypeBuilder<ScriptProcessor>& t) {
    t.Name("QuorScript", "ScriptProcessor")
        .Implements<Framework::AssetManagement::IAssetProcessor>()
        .Constructor<>()
        .TypeAttribute(Framework::AssetManagement::FileExtensionAttribute::Make({".qrs"}));
}

}  // namespace QuorScript
