/*
 * Selects, once at construction, the registered modules whose names pass the exclusion rules. The
 * public constructors all lead to the one with the `includeAll` flag, which first stores the rules
 * and then filters the registry through CanInclude. Modules registered later do not appear in an
 * existing detector.
 */
#include "core/util/AssemblyDetector.h"

#include <algorithm>

#include "core/util/TypeRegistry.h"

namespace Framework::Reflection {

namespace {
// A text shorter than the prefix does not match, so "System" fails against "System." and needs its
// entry in the exact names.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

const std::vector<std::string>& AssemblyDetector::SystemsName() {
    static const std::vector<std::string> names{"mscorlib", "System"};
    return names;
}

const std::vector<std::string>& AssemblyDetector::SystemsStartWith() {
    static const std::vector<std::string> prefixes{"System.", "Microsoft."};
    return prefixes;
}

AssemblyDetector::AssemblyDetector() : AssemblyDetector(nullptr, nullptr, true) {}

// Two null lists are not the same as the default constructor: system modules are still left out
// here.
AssemblyDetector::AssemblyDetector(const std::vector<std::string>* excludeAssembly,
                                   const std::vector<std::string>* excludeAssemblyStartWith)
    : AssemblyDetector(excludeAssembly, excludeAssemblyStartWith, false) {}

AssemblyDetector::AssemblyDetector(const std::vector<std::string>* excludeAssembly,
                                   const std::vector<std::string>* excludeAssemblyStartWith, bool includeAll) {
    if (includeAll) {
        _includeAll = true;
    } else {
        if (excludeAssembly) _excludeName.insert(_excludeName.end(), excludeAssembly->begin(), excludeAssembly->end());
        if (excludeAssemblyStartWith)
            _excludeStartWith.insert(_excludeStartWith.end(), excludeAssemblyStartWith->begin(),
                                     excludeAssemblyStartWith->end());
    }
    // Must follow the filling of the exclusion lists, which CanInclude reads for each module.
    for (const Module* m : TypeRegistry::Instance().Modules()) {
        if (CanInclude(m->Name())) _assemblies.push_back(m);
    }
}

// Exact names and prefixes are compared case-sensitively; "System.Xml" is dropped by its prefix,
// while "Systems" passes the built-in rules.
bool AssemblyDetector::CanInclude(const std::string& name) const {
    if (_includeAll) return true;
    const auto& systems = SystemsName();
    if (std::find(systems.begin(), systems.end(), name) != systems.end()) return false;
    for (const std::string& p : SystemsStartWith()) {
        if (StartsWith(name, p)) return false;
    }
    if (std::find(_excludeName.begin(), _excludeName.end(), name) != _excludeName.end()) return false;
    for (const std::string& p : _excludeStartWith) {
        if (StartsWith(name, p)) return false;
    }
    return true;
}

}  // namespace Framework::Reflection
