#include "framework/diagnostics/debug/CloudDebugFunction.h"

#include <span>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "core/util/StringHelper.h"
#include "core/util/TypeInfo.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "platform/base/Exception.h"

namespace Framework::Diagnostics {

namespace {

// Whether the function takes the debug function itself: a parameter "CloudDebugFunction this".
bool TakesItself(const QuorScript::FunctionDefinition& function) {
    for (const QuorScript::VariableDefinition* parameter : function.parameters()) {
        if (parameter != nullptr && parameter->identifier() == "this" &&
            parameter->varType() == TypeOf<CloudDebugFunction>())
            return true;
    }
    return false;
}

}  // namespace

void CloudDebugFunction::PostLoading() {
    const std::string& thePath = path ? *path : std::string();
    bool compiled = true;
    std::shared_ptr<QuorScript::QuorScriptBaseProgram> made;
    try {
        made = QuorScript::Host::ScriptUtils::GetProgramForScript(codeText.value_or(std::string()));
    } catch (const std::exception& e) {
        Log::Exception(e, "Could not compile script for {0}", thePath);
        compiled = false;
    }
    if (compiled) {
        program = std::move(made);
        if (!program) return;
        fnGetCurrentValue = program->GetFunction("GetCurrentValue");
        fnProcess = program->GetFunction("Process");
    }
    _splitedPath = StringHelper::Split(thePath, '/');
    RefreshValue();
}

Any CloudDebugFunction::RefreshValue() {
    if (fnGetCurrentValue == nullptr) return Any(std::string());
    try {
        lastValue = fnGetCurrentValue->CallFunction({});
    } catch (const std::exception& e) {
        Log::Exception(e, "Failed running 'GetCurrentValue' script for {0}", path.value_or(std::string()));
    }
    return lastValue;
}

void CloudDebugFunction::Process() {
    if (fnProcess != nullptr) {
        try {
            if (TakesItself(*fnProcess)) {
                const Any self[] = {Any::Ref(this)};
                fnProcess->CallFunction(self);
            } else {
                fnProcess->CallFunction({});
            }
        } catch (const std::exception& e) {
            Log::Exception(e, "Failed running 'Process' script for {0}", path.value_or(std::string()));
        }
    }
    RefreshValue();
}

void CloudDebugFunction::CallFunction(const std::string& functionName, const std::optional<std::vector<Any>>& args) {
    try {
        if (!program) throw Base::InvalidOperationException("the code has no program");
        QuorScript::FunctionDefinition* function = program->GetFunction(functionName);
        if (function == nullptr) throw Base::InvalidOperationException("the program has no function " + functionName);
        function->CallFunction(args ? std::span<const Any>(*args) : std::span<const Any>());
    } catch (const std::exception& e) {
        Log::Exception(e, "Failed running '{0}' script for {1}", functionName, path.value_or(std::string()));
    }
    RefreshValue();
}

std::string CloudDebugFunction::GetFunctionCode(const std::string& functionName) const {
    const std::string code = codeText.value_or(std::string());
    const std::size_t header = code.find("void " + functionName + "()");
    if (header == std::string::npos) return std::string();
    const std::size_t opening = code.find('{', header);
    if (opening == std::string::npos) return std::string();
    int depth = 0;
    for (std::size_t i = opening; i < code.size(); ++i) {
        if (code[i] == '{') {
            ++depth;
        } else if (code[i] == '}' && --depth == 0) {
            return code.substr(opening, i - opening + 1);
        }
    }
    return std::string();
}

std::string CloudDebugFunction::ToString() const {
    return (profileId ? *profileId : std::string("null")) + " - " + path.value_or(std::string());
}

void CloudDebugFunction::Reflect(TypeBuilder<CloudDebugFunction>& t) {
    using Self = CloudDebugFunction;
    t.Name("Framework.Diagnostics", "CloudDebugFunction")
        .Constructor<>()
        .Field("profileId", &Self::profileId)
        .Field("path", &Self::path)
        .Field("codeText", &Self::codeText)
        .Field("lastValue", &Self::lastValue)
        .Property("splitedPath", &Self::splitedPath)
        .Method("PostLoading", &Self::PostLoading)
        .Method("RefreshValue", &Self::RefreshValue)
        .Method("IsValid", &Self::IsValid)
        .Method("GetLastValue", &Self::GetLastValue)
        .Method("Process", &Self::Process)
        .Method("CallFunction", &Self::CallFunction, {"functionName", "args"})
        .Method("GetFunctionCode", &Self::GetFunctionCode, {"functionName"})
        .Method("ToString", &Self::ToString)
        .Property("HasProcessFunction", &Self::HasProcessFunction);
}

}  // namespace Framework::Diagnostics
