#include "framework/script/ScriptCompilerSettings.h"

#include <algorithm>
#include <mutex>

#include "core/util/AssemblyHelper.h"

namespace QuorScript {

namespace {

struct Settings {
    std::mutex lock;
    bool initialised = false;
    std::vector<std::string> excludedAssemblies;
};

Settings& State() {
    static Settings* settings = new Settings();
    return *settings;
}

void ResetLocked(Settings& s) {
    s.initialised = true;
    s.excludedAssemblies = {"Boo.Lang", "Calder"};
}

// The settings as they are, reset first when they were never used.
Settings& Used() {
    Settings& s = State();
    bool install = false;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        if (!s.initialised) {
            ResetLocked(s);
            install = true;
        }
    }
    if (install) Framework::AssemblyHelper::SetModuleExcludedPredicate(&ScriptCompilerSettings::IsAssemblyExcluded);
    return s;
}

}  // namespace

void ScriptCompilerSettings::Reset() {
    Settings& s = State();
    {
        std::lock_guard<std::mutex> lock(s.lock);
        ResetLocked(s);
    }
    Framework::AssemblyHelper::SetModuleExcludedPredicate(&ScriptCompilerSettings::IsAssemblyExcluded);
}

void ScriptCompilerSettings::ExcludeAssembly(const std::string& name) {
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    s.excludedAssemblies.push_back(name);
}

void ScriptCompilerSettings::ExcludeAssembly(const std::vector<std::string>* names) {
    if (!names) return;
    for (const std::string& n : *names) ExcludeAssembly(n);
}

bool ScriptCompilerSettings::IsAssemblyExcluded(std::string_view name) {
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    return std::find(s.excludedAssemblies.begin(), s.excludedAssemblies.end(), name) != s.excludedAssemblies.end();
}

}  // namespace QuorScript
