/*
 * Registers kTypes type names during static initialisation, a hundred to a namespace, so Type1999
 * lands in Bench.Group19, then resets the compiler settings and excludes one namespace.
 */
#include "bench/framework/script/BenchTypes.h"

#include <string>

#include "core/util/TypeRegistry.h"
#include "framework/script/ScriptCompilerSettings.h"

namespace {

const bool registered = [] {
    auto& registry = Framework::TypeRegistry::Instance();
    Framework::Module& m = registry.AddModule("BenchTypeNames");
    for (int i = 0; i < BenchTypes::kTypes; ++i)
        registry.DescribeByName(m, "Bench.Group" + std::to_string(i / 100), "Type" + std::to_string(i), 0);
    QuorScript::ScriptCompilerSettings::Reset();
    QuorScript::ScriptCompilerSettings::ExcludeNameSpace("Bench.Excluded");
    return true;
}();

}  // namespace
