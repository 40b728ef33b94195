// Type names in scripts. A script names a host type by its short name, never with a namespace
// ("int", "QRWElement", "List<int>"); the compiler finds it by a scan of the registry's
// modules, kept in a cache under its lookup key: the name as written, or for a generic type
// with n arguments the name followed by "`" and n ("List`1", the registry's short name of the
// definition).
//
// The module order of the scan is made on the first cache miss: modules whose simple name is
// excluded are left out; the four priority modules come first (the one registered last at the
// very front), then every other module in registration order. A later module of a simple name
// already listed takes the earlier one's place, unless it was read from "calder.exe" or its
// location cannot be read.
//
// Modules registered after that are taken in at the next cache miss (the registry's module
// count tells, without copying its list), by the same rules, except that a module of a simple
// name the scan already used is left out: replacing one of those is the work of the module
// overrides (ScriptCompilerSettings::OverrideAssembly).
//
// Within a module, types are scanned in the registry's order, nested types included (a nested
// Inner answers to "Inner"); the first type of the short name whose text form contains no
// excluded namespace wins. A dotted name ("Outer.Inner") is matched against nested types'
// dotted names only: namespace, enclosing types and own name joined by ".". So a type nested
// in a type of the global namespace resolves as "Outer.Inner", one in a namespace does not.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <mutex>

#include "core/util/AssemblyHelper.h"
#include "core/util/Module.h"
#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/compiler/internal/NestingLevel.h"
#include "framework/script/compiler/internal/TypeReading.h"
#include "framework/script/runtime/Expression.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"

namespace QuorScript {

// The type "var" stands for until a declaration gives it its initialiser's type.
struct varKeywordTypeDefinition {
    static void Reflect(Framework::TypeBuilder<varKeywordTypeDefinition>& t) {
        t.Name("QuorScript", "varKeywordTypeDefinition").Sealed();
    }
};

namespace {

using Framework::Module;
using Framework::TypeInfo;
using Framework::TypeOf;

// The game's main and first-pass code modules, the core library and the game's scripts: the
// modules searched first.
constexpr std::string_view kPriorityModules[] = {"Cellblock-Game", "Cellblock-Game-FirstPass",
                                                 "CalderFramework-Core", "GameScripts"};

struct TypeNameState {
    QuorScriptCompiler::TypeCache builtIns;
    QuorScriptCompiler::TypeCache resolved;
    std::unordered_map<const TypeInfo*, std::string> nestedNames;
    std::vector<const Module*> modules;
    std::vector<std::string> moduleNames;  // parallel to modules: their simple names
    std::size_t modulesSeen = 0;           // the registry's modules taken in so far
    QuorScriptCompiler::DimensionReader dimensionReader;
    const TypeInfo* varType = nullptr;
    const TypeInfo* voidType = nullptr;
};

void ResetState(TypeNameState& s) {
    s.resolved = s.builtIns;
    s.nestedNames.clear();
}

// Made on first use, which also resets the caches and registers the compiler's part of the
// settings' reset and module replacement.
TypeNameState& State() {
    static TypeNameState* state = [] {
        auto* s = new TypeNameState();
        s->builtIns = {
            {"int", TypeOf<std::int32_t>()},     {"float", TypeOf<float>()},
            {"long", TypeOf<std::int64_t>()},    {"double", TypeOf<double>()},
            {"bool", TypeOf<bool>()},            {"string", TypeOf<std::string>()},
            {"object", TypeOf<Framework::Any>()}, {"date", TypeOf<Base::DateTime>()},
            {"byte", TypeOf<std::uint8_t>()},    {"short", TypeOf<std::int16_t>()},
            {"char", TypeOf<char16_t>()},        {"Object", TypeOf<Framework::Any>()},
            {"void", nullptr},
        };
        s->varType = TypeOf<varKeywordTypeDefinition>();
        s->voidType = TypeOf<Framework::VoidType>();
        ResetState(*s);
        return s;
    }();
    static std::once_flag hooks;
    std::call_once(hooks, [] {
        ScriptCompilerSettings::SetCompilerHooks(&QuorScriptCompiler::Reset,
                                                 &QuorScriptCompiler::ResetTypeResolutionForAssembly);
    });
    return *state;
}

// The simple name of a module's full name: the part before the first ",", without ".dll",
// ".exe", ".DLL" and ".EXE".
std::string SimpleName(const Module* m) {
    std::string name = m->FullName().substr(0, m->FullName().find(','));
    for (std::string_view suffix : {".dll", ".exe", ".DLL", ".EXE"}) {
        for (std::size_t p; (p = name.find(suffix)) != std::string::npos;) name.erase(p, suffix.size());
    }
    return name;
}

bool EndsWithCalderExe(const std::optional<std::string>& location) {
    if (!location) return true;  // unreadable
    std::string lower = *location;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::string_view suffix = "calder.exe";
    return lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Takes in the modules registered since the last call (see the header comment).
void UpdateModuleList(TypeNameState& s) {
    const Framework::TypeRegistry& registry = Framework::TypeRegistry::Instance();
    if (registry.ModuleCount() == s.modulesSeen) return;
    const std::vector<const Module*> all = registry.Modules();
    const std::vector<std::string> used = s.moduleNames;  // the names the scan already used
    for (std::size_t i = s.modulesSeen; i < all.size(); ++i) {
        const Module* m = all[i];
        std::string simple = SimpleName(m);
        if (ScriptCompilerSettings::IsAssemblyExcluded(simple)) continue;
        auto listed = std::find(s.moduleNames.begin(), s.moduleNames.end(), simple);
        if (listed != s.moduleNames.end()) {
            if (EndsWithCalderExe(m->Location()) ||
                std::find(used.begin(), used.end(), simple) != used.end())
                continue;
            s.modules[static_cast<std::size_t>(listed - s.moduleNames.begin())] = m;
            continue;
        }
        const bool priority = std::find(std::begin(kPriorityModules), std::end(kPriorityModules), simple) !=
                              std::end(kPriorityModules);
        if (priority) {
            s.modules.insert(s.modules.begin(), m);
            s.moduleNames.insert(s.moduleNames.begin(), std::move(simple));
        } else {
            s.modules.push_back(m);
            s.moduleNames.push_back(std::move(simple));
        }
    }
    s.modulesSeen = all.size();
}

// The dotted name of a nested type, computed once.
const std::string& NestedName(TypeNameState& s, const TypeInfo* nested) {
    auto it = s.nestedNames.find(nested);
    if (it != s.nestedNames.end()) return it->second;
    std::string name = Framework::AssemblyHelper::GetTypeName(nested).value_or(std::string());
    if (!nested->Namespace().empty()) name = nested->Namespace() + "." + name;
    return s.nestedNames.emplace(nested, std::move(name)).first->second;
}

bool Excluded(const TypeInfo* t) { return ScriptCompilerSettings::IsNameSpaceExcluded(t->ToString()); }

// The scan of one module; absent when it holds no match.
const TypeInfo* SearchModule(TypeNameState& s, const Module* m, const std::string& key, bool searchForNested) {
    for (const TypeInfo* t : Framework::AssemblyHelper::TryGetTypesWithNested(m)) {
        if (t->Name() == key) {
            if (!Excluded(t)) return t;
            continue;  // nor are its nested types searched
        }
        if (!searchForNested) continue;
        for (const TypeInfo* nested : t->GetNestedTypes(Framework::BindingFlags::Public)) {
            if (Excluded(nested)) continue;
            if (NestedName(s, nested) == key) return nested;
        }
    }
    return nullptr;
}


}  // namespace

QuorScriptCompiler::TypeCache& QuorScriptCompiler::ResolvedTypes() { return State().resolved; }

std::unordered_map<const TypeInfo*, std::string>& QuorScriptCompiler::NestedTypeNames() { return State().nestedNames; }

const TypeInfo* QuorScriptCompiler::varKeywordType() { return State().varType; }

const TypeInfo* QuorScriptCompiler::VoidType() { return State().voidType; }

void QuorScriptCompiler::Reset() { ResetState(State()); }

void QuorScriptCompiler::SetDimensionReader(DimensionReader reader) { State().dimensionReader = std::move(reader); }

const TypeInfo* QuorScriptCompiler::FindType(std::string_view name, int genericArguments, bool searchForNested) {
    TypeNameState& s = State();
    if (genericArguments <= 0) {
        if (auto it = s.resolved.find(name); it != s.resolved.end()) return it->second;
    }
    std::string key(name);
    if (genericArguments > 0) {
        key += "`" + std::to_string(genericArguments);
        if (auto it = s.resolved.find(key); it != s.resolved.end()) return it->second;
    }
    UpdateModuleList(s);
    for (const Module* m : s.modules) {
        const TypeInfo* found = nullptr;
        try {
            found = SearchModule(s, m, key, searchForNested);
        } catch (const std::exception&) {
            continue;  // a module that fails to scan contributes nothing more to this search
        }
        if (found) {
            s.resolved.emplace(std::move(key), found);
            return found;
        }
    }
    return nullptr;
}

void QuorScriptCompiler::ResetTypeResolutionForAssembly(const Module* oldModule, const Module* newModule) {
    TypeNameState& s = State();
    if (oldModule) {
        for (auto it = s.resolved.begin(); it != s.resolved.end();) {
            const Module* m = it->second ? it->second->GetModule() : nullptr;
            if (m && m->FullName() == oldModule->FullName())
                it = s.resolved.erase(it);
            else
                ++it;
        }
    }
    if (!newModule || s.modulesSeen == 0) return;
    const std::string simple = SimpleName(newModule);
    for (std::size_t i = 0; i < s.modules.size(); ++i) {
        if (s.moduleNames[i] == simple) {
            s.modules[i] = newModule;
            return;
        }
    }
}

const TypeInfo* QuorScriptCompiler::ParseTypeWithGeneric(const std::string& name, const std::vector<Token>& tokens,
                                                         int& index, ParsingContext* context, bool searchForNested) {
    if (!LookAhead("<", tokens, index)) return FindType(name, 0, searchForNested);
    Internal::NestingLevel level(tokens, index, context);
    std::vector<const TypeInfo*> arguments;
    do {
        ++index;
        arguments.push_back(ParseType(tokens, index, context, false, false));
    } while (LookAhead(",", tokens, index));
    Eat(">", tokens, index);
    const TypeInfo* definition = FindType(name, static_cast<int>(arguments.size()), searchForNested);
    if (!definition || !definition->IsGenericTypeDefinition() ||
        definition->GetGenericArguments().size() != arguments.size() ||
        std::find(arguments.begin(), arguments.end(), nullptr) != arguments.end())
        return nullptr;
    return Framework::TypeRegistry::Instance().MakeGenericType(definition, std::move(arguments));
}

const TypeInfo* QuorScriptCompiler::ParseType(const std::vector<Token>& tokens, int& index, ParsingContext* context,
                                              bool allowVoid, bool onlyTypeReference) {
    std::vector<std::unique_ptr<Expression>> dimensions;
    return ParseType(tokens, index, dimensions, context, allowVoid, onlyTypeReference);
}

const TypeInfo* QuorScriptCompiler::ParseType(const std::vector<Token>& tokens, int& index,
                                              std::vector<std::unique_ptr<Expression>>& dimensionExpressions,
                                              ParsingContext* context, bool allowVoid, bool onlyTypeReference) {
    const DimensionReader reader = State().dimensionReader;
    return Internal::ParseTypeReference(tokens, index, dimensionExpressions, context, allowVoid, onlyTypeReference,
                                        reader);
}

const TypeInfo* Internal::ParseTypeWithDimensions(const std::vector<Token>& tokens, int& index,
                                                  std::vector<std::unique_ptr<Expression>>& dimensionExpressions,
                                                  ParsingContext* context,
                                                  const QuorScriptCompiler::DimensionReader& reader) {
    return ParseTypeReference(tokens, index, dimensionExpressions, context, false, false, reader);
}

const TypeInfo* Internal::ParseTypeReference(const std::vector<Token>& tokens, int& index,
                                             std::vector<std::unique_ptr<Expression>>& dimensionExpressions,
                                             ParsingContext* context, bool allowVoid, bool onlyTypeReference,
                                             const QuorScriptCompiler::DimensionReader& reader) {
    TypeNameState& s = State();
    if (index < 0 || static_cast<std::size_t>(index) >= tokens.size())
        throw Base::ArgumentOutOfRangeException("index");
    dimensionExpressions.clear();
    const Token& first = tokens[static_cast<std::size_t>(index)];
    if (allowVoid && first.value == "void") {
        ++index;
        return s.voidType;
    }
    int position = index + 1;
    const TypeInfo* result = nullptr;
    std::string name = first.value;
    if (first.value == "var") {
        result = s.varType;
    } else {
        for (;;) {
            result = QuorScriptCompiler::ParseTypeWithGeneric(name, tokens, position, context, false);
            if (result) break;
            if (!QuorScriptCompiler::LookAhead(".", tokens, position)) return nullptr;
            position += 2;
            name.clear();
            const int end = std::min(position, static_cast<int>(tokens.size()));
            for (int i = index; i < end; ++i) name += tokens[static_cast<std::size_t>(i)].value;
        }
        // Nested types written after their enclosing type.
        while (QuorScriptCompiler::LookAhead(".", tokens, position) && static_cast<std::size_t>(position + 1) < tokens.size()) {
            const std::string& nestedName = tokens[static_cast<std::size_t>(position + 1)].value;
            const TypeInfo* nested = result->GetNestedType(nestedName, Framework::BindingFlags::Public);
            if (!nested) break;
            int after = position + 2;
            const std::string dotted = name + "." + nestedName;
            const TypeInfo* found = QuorScriptCompiler::ParseTypeWithGeneric(dotted, tokens, after, context, true);
            // A nested type whose dotted name does not resolve (its enclosing type has a
            // namespace) is no type reference at all.
            if (!found) return nullptr;
            result = found;
            name = dotted;
            position = after;
        }
        // Array suffixes: only the last bracket pair's expressions are kept.
        while (QuorScriptCompiler::LookAhead("[", tokens, position)) {
            dimensionExpressions.clear();
            ++position;
            int rank = 1;
            auto readDimension = [&] {
                if (!reader) return;
                if (auto e = reader(tokens, position, context)) dimensionExpressions.push_back(std::move(e));
            };
            readDimension();
            while (QuorScriptCompiler::LookAhead(",", tokens, position)) {
                ++position;
                ++rank;
                readDimension();
            }
            QuorScriptCompiler::Eat("]", tokens, position);
            result = result->MakeArrayType(rank);
            if (!result) return nullptr;
        }
    }
    if (onlyTypeReference && static_cast<std::size_t>(position) < tokens.size() &&
        tokens[static_cast<std::size_t>(position)].type == TokenType::Litteral)
        return nullptr;
    index = position;
    return result;
}

}  // namespace QuorScript
