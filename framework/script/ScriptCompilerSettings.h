#pragma once
// The script compiler's settings: the modules and namespaces left out of host-type search, and
// the modules that replace a module of the same full name while the game runs.
//
// The excluded-module list holds simple module names. After each reset (on first use, and
// again at the framework's start-up) it holds "Boo.Lang" and "Calder"; start-up then adds
// the configuration's CompilerExcludedAssemblies. Every reset installs IsAssemblyExcluded as
// the core utilities' module-exclusion hook, so AssemblyHelper::FindType leaves these
// modules out (the core library cannot call this library itself).
//
// The excluded namespaces are texts: a type whose text form contains one of them, in any
// letter case, is never found by the compiler. A reset empties them. The override modules are
// kept across resets.
//
// The compiler and the script manager sit above this library: they register what a reset and
// a module replacement must also do (SetCompilerHooks, SetAssemblyReloadTrigger).
//
// Two limits keep a hostile or broken script from overflowing the native stack, since the
// parser and the interpreter recurse on nesting. Both are kept across resets; a value below 1
// counts as 1.
//  - The nesting limit (200 unless set): how deeply a text may nest brackets, unary
//    operators, chained assignments, conditionals, argument lists, type arguments, blocks and
//    statement bodies (each if, else, loop and function body is one level), and how long a
//    chain of operators may be (a + b + c ...: each operator after the first is a level, as
//    each makes the tree one level deeper). Deeper is a compile error naming the limit.
//  - The call limit (200 unless set): how many script function calls may be running at once on
//    one thread (a function calling itself through a delegate or a host callback). One more is
//    a run-time error naming the limit, at the line of the call; the host goes on.
// A third keeps one script from taking the process's memory:
//  - The allocation limit (64 MiB unless set): the most bytes one array a script makes (8 bytes
//    counted an element) or one text its + joins may take. More is a run-time error naming the
//    limit, at the line of the statement; nothing is allocated. A value below 1 counts as 1.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {
class Module;
class TypeInfo;
}  // namespace Framework

namespace QuorScript {

class ScriptCompilerSettings {
public:
    // The excluded modules become the two defaults, the excluded namespaces none; then the
    // compiler's type-name caches are reset.
    static void Reset();
    static void ExcludeAssembly(const std::string& name);
    // Adds each name; an absent list adds nothing.
    static void ExcludeAssembly(const std::vector<std::string>* names);
    // Exact, case-sensitive membership of the excluded list.
    static bool IsAssemblyExcluded(std::string_view name);

    static void ExcludeNameSpace(const std::string& text);
    // Adds each text; an absent list adds nothing.
    static void ExcludeNameSpace(const std::vector<std::string>* texts);
    // Whether `text` contains any excluded namespace text, ignoring letter case.
    static bool IsNameSpaceExcluded(std::string_view text);

    // Registers `module` as the replacement of the module of its full name (absent: ignored).
    // When a replacement of that full name was registered before, the compiler forgets the
    // old one's types and searches the new one in its place, and the module-reloaded event
    // is raised; a first registration does neither.
    static void OverrideAssembly(const Framework::Module* module);
    // Registers each module by full name (an absent list is ignored). A full name registered
    // already is an ArgumentException.
    static void OverrideAssembly(const std::vector<const Framework::Module*>* modules);
    static bool IsAssemblyOverride(std::string_view fullName);
    // The first type, over the override modules in registration order and their loaded
    // types, whose full name is `type`'s; absent for an absent type or when none holds one.
    static const Framework::TypeInfo* GetTypeFromOverride(const Framework::TypeInfo* type);

    static constexpr int kDefaultNestingLimit = 200;
    static constexpr int kDefaultCallDepthLimit = 200;
    static void SetNestingLimit(int levels);
    static int NestingLimit();
    static void SetCallDepthLimit(int calls);
    static int CallDepthLimit();
    static constexpr std::int64_t kDefaultAllocationLimit = std::int64_t{64} << 20;
    static void SetAllocationLimit(std::int64_t bytes);
    static std::int64_t AllocationLimit();

    // What the compiler does on a reset and when a module replaces another.
    using ResetHook = std::function<void()>;
    using ModuleReplacedHook = std::function<void(const Framework::Module* oldModule, const Framework::Module* newModule)>;
    static void SetCompilerHooks(ResetHook reset, ModuleReplacedHook moduleReplaced);
    // Raises the script manager's module-reloaded event for the new module.
    static void SetAssemblyReloadTrigger(std::function<void(const Framework::Module* module)> trigger);
};

}  // namespace QuorScript
