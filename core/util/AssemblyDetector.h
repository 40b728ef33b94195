#pragma once
// A fixed list of the registered modules, taken when it is built: without the system
// modules ("mscorlib", "System", names beginning "System." or "Microsoft.") and without
// modules excluded by name or name prefix, unless it is built to include all.

#include <memory>
#include <string>
#include <vector>

#include "core/util/Module.h"

namespace Framework::Reflection {

class AssemblyDetector {
public:
    static const std::vector<std::string>& SystemsName();
    static const std::vector<std::string>& SystemsStartWith();

    // Every module.
    AssemblyDetector();
    // Every module but the system ones and those named (exactly) in `excludeAssembly` or
    // beginning with an entry of `excludeAssemblyStartWith` (either may be absent).
    AssemblyDetector(const std::vector<std::string>* excludeAssembly,
                     const std::vector<std::string>* excludeAssemblyStartWith);
    // As above; with `includeAll`, every module and the exclusions are ignored.
    AssemblyDetector(const std::vector<std::string>* excludeAssembly,
                     const std::vector<std::string>* excludeAssemblyStartWith, bool includeAll);

    // The chosen modules in registration order; never refreshed.
    const std::vector<const Module*>& Assemblies() const { return _assemblies; }

private:
    bool CanInclude(const std::string& name) const;

    std::vector<std::string> _excludeName;
    std::vector<std::string> _excludeStartWith;
    bool _includeAll = false;
    std::vector<const Module*> _assemblies;
};

}  // namespace Framework::Reflection
