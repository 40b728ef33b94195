#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"

namespace Framework::Diagnostics {

CloudDebugFunctionManager::FunctionList& CloudDebugFunctionManager::functions() {
    static FunctionList list;
    return list;
}

std::shared_ptr<CloudDebugFunction> CloudDebugFunctionManager::GetFunction(const std::optional<std::string>& id) {
    for (const std::shared_ptr<CloudDebugFunction>& function : functions()) {
        if (function && function->profileId == id) return function;
    }
    return nullptr;
}

void CloudDebugFunctionManager::Reflect(TypeBuilder<CloudDebugFunctionManager>& t) {
    t.Name("Framework.Diagnostics", "CloudDebugFunctionManager")
        .Static()
        .StaticMethod("GetFunction", &CloudDebugFunctionManager::GetFunction, {"id"});
}

}  // namespace Framework::Diagnostics
