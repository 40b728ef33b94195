#include "framework/diagnostics/debug/CloudDebugFunction.h"

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/QuorScriptBaseProgram.h"

namespace Framework::Diagnostics {

void CloudDebugFunction::PostLoading() {
    std::shared_ptr<QuorScript::QuorScriptBaseProgram> compiled;
    try {
        compiled = QuorScript::Host::ScriptUtils::GetProgramForScript(codeText.value_or(std::string()));
    } catch (const std::exception& e) {
        Log::Exception(e, "Could not compile script for {0}", path.value_or(std::string()));
        return;
    }
    program = std::move(compiled);
    if (!program) return;
    fnGetCurrentValue = program->GetFunction("GetCurrentValue");
    fnProcess = program->GetFunction("Process");
}

void CloudDebugFunction::Reflect(TypeBuilder<CloudDebugFunction>& t) {
    using Self = CloudDebugFunction;
    t.Name("Framework.Diagnostics", "CloudDebugFunction")
        .Constructor<>()
        .Field("profileId", &Self::profileId)
        .Field("path", &Self::path)
        .Field("codeText", &Self::codeText)
        .Method("PostLoading", &Self::PostLoading)
        .Method("IsValid", &Self::IsValid)
        .Property("HasProcessFunction", &Self::HasProcessFunction);
}

}  // namespace Framework::Diagnostics
