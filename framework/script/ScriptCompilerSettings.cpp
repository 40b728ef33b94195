/*
 * Keeps the script compiler's settings in one process-wide object behind static functions. The
 * lists, the override modules and the hooks share one mutex, while the three limits are atomics
 * read without it. Functions that work on the lists or overrides go through Used, which fills in
 * the defaults on first use; setting a limit or a hook does not trigger that. Hooks are copied
 * under the lock and called after it is released, so they may call back into these functions.
 */
#include "framework/script/ScriptCompilerSettings.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <utility>

#include "core/util/AssemblyHelper.h"
#include "core/util/Module.h"
#include "core/util/TypeInfo.h"
#include "platform/base/Exception.h"

namespace QuorScript {

namespace {

struct Settings {
    std::mutex lock;
    // Set by ResetLocked, so an explicit Reset also counts as the first use.
    bool initialised = false;
    std::vector<std::string> excludedAssemblies;
    std::vector<std::string> excludedNamespaces;
    // Full module name -> module, in registration order.
    std::vector<std::pair<std::string, const Framework::Module*>> overrides;
    // The three hooks are empty until registered and are tested before each call, since calling an
    // empty std::function throws.
    ScriptCompilerSettings::ResetHook compilerReset;
    ScriptCompilerSettings::ModuleReplacedHook moduleReplaced;
    std::function<void(const Framework::Module*)> reloadTrigger;
    // Read on every nested parse and every script call: no lock.
    std::atomic<int> nestingLimit{ScriptCompilerSettings::kDefaultNestingLimit};
    std::atomic<int> callDepthLimit{ScriptCompilerSettings::kDefaultCallDepthLimit};
    std::atomic<std::int64_t> allocationLimit{ScriptCompilerSettings::kDefaultAllocationLimit};
};

// Created once, even when threads race for it, and never destroyed, so code that runs during
// static destruction can still use it.
Settings& State() {
    static Settings* settings = new Settings();
    return *settings;
}

// The caller holds the lock. Overrides, hooks and limits are left as they are.
void ResetLocked(Settings& s) {
    s.initialised = true;
    s.excludedAssemblies = {"Boo.Lang", "Calder"};
    s.excludedNamespaces.clear();
}

// The settings as they are, reset first when they were never used.
Settings& Used() {
    Settings& s = State();
    // Only the call that performed the reset installs the predicate, and it does so after
    // unlocking. IsAssemblyExcluded comes back through Used and takes the same non-recursive
    // mutex; by then `initialised` is true, so it does not install again.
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

// Compares byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF. An empty part matches any non-empty text.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

void ScriptCompilerSettings::Reset() {
    // State rather than Used: on a first call, Used would do a reset of its own before this one.
    Settings& s = State();
    ResetHook reset;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        ResetLocked(s);
        reset = s.compilerReset;
    }
    Framework::AssemblyHelper::SetModuleExcludedPredicate(&ScriptCompilerSettings::IsAssemblyExcluded);
    // Runs last, when the default lists and the predicate are already in place.
    if (reset) reset();
}

void ScriptCompilerSettings::ExcludeAssembly(const std::string& name) {
    // Used comes before the push, so that on first use the name is added to the defaults instead
    // of being wiped by them. A later Reset drops it.
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    s.excludedAssemblies.push_back(name);
}

void ScriptCompilerSettings::ExcludeAssembly(const std::vector<std::string>* names) {
    if (!names) return;
    // Each name takes the lock separately, so another thread can see the list partly added.
    for (const std::string& n : *names) ExcludeAssembly(n);
}

bool ScriptCompilerSettings::IsAssemblyExcluded(std::string_view name) {
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    return std::find(s.excludedAssemblies.begin(), s.excludedAssemblies.end(), name) != s.excludedAssemblies.end();
}

void ScriptCompilerSettings::ExcludeNameSpace(const std::string& text) {
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    s.excludedNamespaces.push_back(text);
}

void ScriptCompilerSettings::ExcludeNameSpace(const std::vector<std::string>* texts) {
    if (!texts) return;
    for (const std::string& t : *texts) ExcludeNameSpace(t);
}

bool ScriptCompilerSettings::IsNameSpaceExcluded(std::string_view text) {
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    // A plain substring test that ignores name boundaries: an excluded "Calder.Net" also matches
    // "My.calder.network".
    return std::any_of(s.excludedNamespaces.begin(), s.excludedNamespaces.end(),
                       [&](const std::string& part) { return ContainsIgnoringCase(text, part); });
}

// A first registration ends inside the locked block; a repeated full name swaps the module in
// place and then tells the compiler and the script manager. Registering the same module twice
// counts as a replacement too, with the old and new pointers equal.
void ScriptCompilerSettings::OverrideAssembly(const Framework::Module* module) {
    if (!module) return;
    Settings& s = Used();
    const Framework::Module* replaced = nullptr;
    ModuleReplacedHook moduleReplaced;
    std::function<void(const Framework::Module*)> trigger;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        auto it = std::find_if(s.overrides.begin(), s.overrides.end(),
                               [&](const auto& entry) { return entry.first == module->FullName(); });
        if (it == s.overrides.end()) {
            // The entry is a plain pointer that is not owned here, and no function removes an
            // entry, so the module must stay valid until another replaces it.
            s.overrides.emplace_back(module->FullName(), module);
            return;
        }
        replaced = it->second;
        // The entry keeps its position, so the search order of GetTypeFromOverride does not
        // change.
        it->second = module;
        moduleReplaced = s.moduleReplaced;
        trigger = s.reloadTrigger;
    }
    // The compiler's hook goes first, so the reload trigger fires after the compiler has been told
    // of the new module.
    if (moduleReplaced) moduleReplaced(replaced, module);
    if (trigger) trigger(module);
}

void ScriptCompilerSettings::OverrideAssembly(const std::vector<const Framework::Module*>* modules) {
    if (!modules) return;
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    for (const Framework::Module* m : *modules) {
        if (!m) continue;
        // Modules added earlier in this loop are compared as well, so a full name repeated within
        // the list also throws. This overload calls no hooks.
        for (const auto& entry : s.overrides) {
            if (entry.first == m->FullName())
                throw Base::ArgumentException("An item with the same key has already been added.", "modules");
        }
        s.overrides.emplace_back(m->FullName(), m);
    }
}

bool ScriptCompilerSettings::IsAssemblyOverride(std::string_view fullName) {
    Settings& s = Used();
    std::lock_guard<std::mutex> lock(s.lock);
    return std::any_of(s.overrides.begin(), s.overrides.end(), [&](const auto& e) { return e.first == fullName; });
}

const Framework::TypeInfo* ScriptCompilerSettings::GetTypeFromOverride(const Framework::TypeInfo* type) {
    if (!type) return nullptr;
    // The pointers are copied so that the types are listed without holding the lock.
    std::vector<const Framework::Module*> modules;
    {
        Settings& s = Used();
        std::lock_guard<std::mutex> lock(s.lock);
        for (const auto& entry : s.overrides) modules.push_back(entry.second);
    }
    for (const Framework::Module* m : modules) {
        for (const Framework::TypeInfo* t : Framework::AssemblyHelper::TryGetTypesWithNested(m)) {
            // Types are matched by name, not by pointer: the result is the override module's own
            // TypeInfo, which can differ from the one passed in.
            if (t && t->FullName() == type->FullName()) return t;
        }
    }
    return nullptr;
}

void ScriptCompilerSettings::SetNestingLimit(int levels) {
    // Zero or a negative number is stored as 1. Relaxed order is enough for the limits, as no
    // other data is published through them.
    State().nestingLimit.store(std::max(levels, 1), std::memory_order_relaxed);
}

int ScriptCompilerSettings::NestingLimit() { return State().nestingLimit.load(std::memory_order_relaxed); }

void ScriptCompilerSettings::SetCallDepthLimit(int calls) {
    State().callDepthLimit.store(std::max(calls, 1), std::memory_order_relaxed);
}

int ScriptCompilerSettings::CallDepthLimit() { return State().callDepthLimit.load(std::memory_order_relaxed); }

void ScriptCompilerSettings::SetAllocationLimit(std::int64_t bytes) {
    // The template argument is spelled out because std::max needs both operands of one type, and
    // the literal 1 is an int.
    State().allocationLimit.store(std::max<std::int64_t>(bytes, 1), std::memory_order_relaxed);
}

std::int64_t ScriptCompilerSettings::AllocationLimit() {
    return State().allocationLimit.load(std::memory_order_relaxed);
}

// Replaces both hooks together under the lock; passing an empty function removes that hook.
void ScriptCompilerSettings::SetCompilerHooks(ResetHook reset, ModuleReplacedHook moduleReplaced) {
    Settings& s = State();
    std::lock_guard<std::mutex> lock(s.lock);
    s.compilerReset = std::move(reset);
    s.moduleReplaced = std::move(moduleReplaced);
}

void ScriptCompilerSettings::SetAssemblyReloadTrigger(std::function<void(const Framework::Module*)> trigger) {
    Settings& s = State();
    std::lock_guard<std::mutex> lock(s.lock);
    s.reloadTrigger = std::move(trigger);
}

}  // namespace QuorScript
