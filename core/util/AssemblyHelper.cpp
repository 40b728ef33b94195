#include "core/util/AssemblyHelper.h"

#include <unordered_set>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "core/util/TypeRegistry.h"
#include "core/util/internal/UtilLog.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Framework {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// A module's type list as taken (absent when listing failed), with the module's entry
// count at the time: a module that gained types since is listed again.
struct ModuleTypes {
    std::shared_ptr<const std::vector<const TypeInfo*>> types;
    std::size_t entryCount = 0;
};

// The search state: the module of the last scan, the simple-name answers and each
// module's type list, kept for the whole run. Guarded by one lock so that searches from
// other threads stay sound.
struct SearchState {
    std::recursive_mutex lock;
    const Module* lastAssembly = nullptr;
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> partialType;
    std::unordered_map<std::string, ModuleTypes, NameHash, std::equal_to<>> assemblyTypes;
    AssemblyHelper::ModuleExcludedPredicate excluded;
};

SearchState& SharedSearchState() {
    static SearchState* state = new SearchState();
    return *state;
}

bool IsConcrete(const TypeInfo* t) { return !t->IsAbstract() && !t->IsInterface() && !t->IsGenericType(); }

}  // namespace

void AssemblyHelper::SetModuleExcludedPredicate(ModuleExcludedPredicate predicate) {
    SearchState& s = SharedSearchState();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    s.excluded = std::move(predicate);
}

const Module* AssemblyHelper::LastAssembly() {
    SearchState& s = SharedSearchState();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    return s.lastAssembly;
}

const TypeInfo* AssemblyHelper::FindType(std::string_view searchedType) {
    SearchState& s = SharedSearchState();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    if (s.lastAssembly) {
        if (const TypeInfo* t = s.lastAssembly->GetType(searchedType)) return t;
    }
    const std::vector<const Module*> modules = TypeRegistry::Instance().Modules();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        const Module* m = *it;
        s.lastAssembly = m;
        // The exclusion list holds simple names, so the module is asked by its simple name.
        if (s.excluded && s.excluded(m->Name())) continue;
        try {
            if (const TypeInfo* t = m->GetType(searchedType)) return t;
            if (const TypeInfo* t = GetTypeFromPartialName(m, searchedType)) return t;
        } catch (const std::exception& e) {
            Internal::UtilLogException(e, "Exception raised while finding type for " + std::string(searchedType));
        }
    }
    return nullptr;
}

const TypeInfo* AssemblyHelper::GetTypeFromPartialName(const Module* module, std::string_view name) {
    if (!module) return nullptr;
    SearchState& s = SharedSearchState();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    const std::size_t entryCount = module->EntryCount();
    auto it = s.assemblyTypes.find(module->FullName());
    if (it == s.assemblyTypes.end() || it->second.entryCount != entryCount) {
        ModuleTypes listed{nullptr, entryCount};
        try {
            listed.types = std::make_shared<const std::vector<const TypeInfo*>>(module->GetTypes());
        } catch (const std::exception&) {
            // Remembered as a module without types.
        }
        it = s.assemblyTypes.insert_or_assign(module->FullName(), std::move(listed)).first;
    }
    if (!it->second.types) return nullptr;
    const Base::Culture& invariant = Base::Culture::Invariant();
    for (const TypeInfo* t : *it->second.types) {
        if (t && invariant.EqualsIgnoreCase(t->Name(), name)) {
            s.partialType.insert_or_assign(std::string(name), t);
            return t;
        }
    }
    return nullptr;
}

const TypeInfo* AssemblyHelper::GetTypeFromPartialName(std::string_view name) {
    SearchState& s = SharedSearchState();
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    if (auto it = s.partialType.find(name); it != s.partialType.end()) return it->second;
    for (const Module* m : TypeRegistry::Instance().Modules()) {
        if (const TypeInfo* t = GetTypeFromPartialName(m, name)) return t;
    }
    return nullptr;
}

const Module* AssemblyHelper::GetAssembly(std::string_view name) {
    for (const Module* m : TypeRegistry::Instance().Modules()) {
        const std::string& full = m->FullName();
        if (full.size() > name.size() && full.compare(0, name.size(), name) == 0 && full[name.size()] == ',') return m;
    }
    return nullptr;
}

std::vector<const TypeInfo*> AssemblyHelper::GetTypeByParent(const TypeInfo* parent, const Module* module,
                                                             bool excludeNonConcrete) {
    std::vector<const TypeInfo*> out;
    if (!parent) return out;
    for (const TypeInfo* t : TryGetTypes(module)) {
        if (t && parent->IsAssignableFrom(t) && (!excludeNonConcrete || IsConcrete(t))) out.push_back(t);
    }
    return out;
}

std::vector<const TypeInfo*> AssemblyHelper::GetTypeByParent(const TypeInfo* parent, bool excludeNonConcrete) {
    std::vector<const TypeInfo*> out;
    for (const Module* m : TypeRegistry::Instance().Modules()) {
        auto part = GetTypeByParent(parent, m, excludeNonConcrete);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<const TypeInfo*> AssemblyHelper::GetTypeByAttribute(const Module* module, const TypeInfo* attribute,
                                                                const TypeInfo* parent) {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : TryGetTypes(module)) {
        if (!t || (parent && !parent->IsAssignableFrom(t))) continue;
        try {
            if (t->IsDefined(attribute, true)) out.push_back(t);
        } catch (const std::exception&) {
            // A type whose attributes cannot be read is skipped.
        }
    }
    return out;
}

std::vector<const TypeInfo*> AssemblyHelper::GetTypeByAttribute(const TypeInfo* attribute, const TypeInfo* parent) {
    std::vector<const TypeInfo*> out;
    for (const Module* m : TypeRegistry::Instance().Modules()) {
        auto part = GetTypeByAttribute(m, attribute, parent);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<const TypeInfo*> AssemblyHelper::TryGetTypes(const Module* module) {
    if (!module) return {};
    try {
        return module->GetTypes();
    } catch (const ReflectionTypeLoadException& e) {
        return e.Types();
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

void AddWithNested(const TypeInfo* t, std::vector<const TypeInfo*>& out, std::unordered_set<const TypeInfo*>& seen) {
    if (!seen.insert(t).second) return;
    out.push_back(t);
    for (const TypeInfo* nested : t->GetNestedTypes(BindingFlags::Public)) AddWithNested(nested, out, seen);
}

}  // namespace

std::vector<const TypeInfo*> AssemblyHelper::TryGetTypesWithNested(const Module* module) {
    std::vector<const TypeInfo*> out;
    std::unordered_set<const TypeInfo*> seen;
    for (const TypeInfo* t : TryGetTypes(module)) {
        if (!t) continue;
        try {
            AddWithNested(t, out, seen);
        } catch (const std::exception&) {
            // A type whose nested types cannot be listed contributes itself only.
        }
    }
    return out;
}

bool AssemblyHelper::TypeSequence::Enumerator::MoveNext() {
    if (!_listed) {
        _listed = true;
        for (const TypeInfo* t : _module ? _module->GetTypes() : std::vector<const TypeInfo*>{}) {
            _items.push_back(t);
            if (!t) continue;
            for (const TypeInfo* nested : t->GetNestedTypes(BindingFlags::Public)) _items.push_back(nested);
        }
    }
    if (_next >= _items.size()) {
        _current = nullptr;
        return false;
    }
    _current = _items[_next++];
    return true;
}

void AssemblyHelper::TypeSequence::Enumerator::Reset() { throw Base::NotSupportedException(); }

std::vector<const TypeInfo*> AssemblyHelper::TypeSequence::ToVector() const {
    std::vector<const TypeInfo*> out;
    Enumerator e = GetEnumerator();
    while (e.MoveNext()) out.push_back(e.Current());
    return out;
}

AssemblyHelper::TypeSequence AssemblyHelper::AllTypes(const Module* module) { return TypeSequence(module); }

std::optional<std::string> AssemblyHelper::GetTypeName(const TypeInfo* t) {
    if (!t) return std::nullopt;
    std::string name = t->Name();
    for (const TypeInfo* outer = t->DeclaringType(); outer; outer = outer->DeclaringType()) name = outer->Name() + "." + name;
    return name;
}

}  // namespace Framework
