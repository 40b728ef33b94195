#pragma once
// The cloud debug functions in memory, shared by everyone for the whole run. So far: the list
// and the lookup by id (the first function whose profileId equals the id, ordinal
// comparison; null when none). Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::Diagnostics {

class CloudDebugFunction;

class CloudDebugFunctionManager {
public:
    using FunctionList = std::vector<std::shared_ptr<CloudDebugFunction>>;

    static std::shared_ptr<CloudDebugFunction> GetFunction(const std::optional<std::string>& id);
    static FunctionList& functions();

    static void Reflect(TypeBuilder<CloudDebugFunctionManager>& t);
};

}  // namespace Framework::Diagnostics
