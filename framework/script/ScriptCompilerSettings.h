#pragma once
// The script compiler's settings that keep modules out of host-type search.
//
// The excluded-module list holds simple module names. After each reset (on first use, and
// again at the framework's start-up) it holds "Boo.Lang" and "Calder"; start-up then adds
// the configuration's CompilerExcludedAssemblies. Every reset installs IsAssemblyExcluded as
// the core utilities' module-exclusion hook, so AssemblyHelper::FindType leaves these
// modules out (the core library cannot call this library itself).

#include <string>
#include <string_view>
#include <vector>

namespace QuorScript {

class ScriptCompilerSettings {
public:
    // The excluded modules become the two defaults.
    static void Reset();
    static void ExcludeAssembly(const std::string& name);
    // Adds each name; an absent list adds nothing.
    static void ExcludeAssembly(const std::vector<std::string>* names);
    // Exact, case-sensitive membership of the excluded list.
    static bool IsAssemblyExcluded(std::string_view name);
};

}  // namespace QuorScript
