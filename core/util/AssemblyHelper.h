#pragma once
// Finding types among the registered modules: by full name (newest module first), by simple
// name ignoring case (cached), a module by name, and every type of one or all modules that
// derives from a given type or carries a given attribute.
//
// Which modules FindType leaves out is decided by a predicate that the script compiler's
// settings install (framework/script: ScriptCompilerSettings); the core library cannot
// depend on the script library, so it only holds the hook. Until one is installed nothing
// is excluded.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Module.h"
#include "core/util/TypeInfo.h"

namespace Framework {

class AssemblyHelper {
public:
    // Asked with a module's simple name; true leaves the module out of FindType's search.
    using ModuleExcludedPredicate = std::function<bool(std::string_view simpleName)>;
    static void SetModuleExcludedPredicate(ModuleExcludedPredicate predicate);

    // The type of exactly this full name, or else of this simple name ignoring case: first
    // in the module where the previous search ended, then in every module from the newest
    // to the oldest (each remembered as it is visited). A failure inside one module is
    // logged and the search goes on. Misses are not remembered.
    static const TypeInfo* FindType(std::string_view searchedType);
    // The first type, over all modules from the oldest, whose simple name equals `name`
    // ignoring case; answers are cached under `name` as given.
    static const TypeInfo* GetTypeFromPartialName(std::string_view name);
    static const TypeInfo* GetTypeFromPartialName(const Module* module, std::string_view name);
    // The first module whose full name begins with `name` followed by ",".
    static const Module* GetAssembly(std::string_view name);

    // The types of a module (or of all modules, in order) assignable to `parent` (`parent`
    // itself included); with `excludeNonConcrete`, not abstract, not interfaces, not generic.
    static std::vector<const TypeInfo*> GetTypeByParent(const TypeInfo* parent, const Module* module,
                                                        bool excludeNonConcrete = false);
    static std::vector<const TypeInfo*> GetTypeByParent(const TypeInfo* parent, bool excludeNonConcrete = false);
    template <class T>
    static std::vector<const TypeInfo*> GetTypeByParent(const Module* module, bool excludeNonConcrete = false) {
        return GetTypeByParent(TypeOf<T>(), module, excludeNonConcrete);
    }
    template <class T>
    static std::vector<const TypeInfo*> GetTypeByParent(bool excludeNonConcrete = false) {
        return GetTypeByParent(TypeOf<T>(), excludeNonConcrete);
    }
    // The types of a module (or of all modules) assignable to `parent` (when given) that
    // carry an attribute of `attribute`, inherited attributes included.
    static std::vector<const TypeInfo*> GetTypeByAttribute(const Module* module, const TypeInfo* attribute,
                                                           const TypeInfo* parent = nullptr);
    static std::vector<const TypeInfo*> GetTypeByAttribute(const TypeInfo* attribute, const TypeInfo* parent = nullptr);

    // The module's types; when some failed to load, those that did (absent entries where a
    // type failed); on any other failure none. Never fails itself.
    static std::vector<const TypeInfo*> TryGetTypes(const Module* module);

    // The module's types that loaded (failed ones left out), in order, each followed by its
    // public nested types, theirs in turn, at every depth; each type once (a module may list
    // a nested type itself). Never fails itself.
    static std::vector<const TypeInfo*> TryGetTypesWithNested(const Module* module);

    // Every type of the module in order, each followed by its public nested types (one
    // level), listed when the sequence is first advanced.
    class TypeSequence {
    public:
        class Enumerator {
        public:
            bool MoveNext();
            const TypeInfo* Current() const { return _current; }
            // Not supported: a NotSupportedException.
            void Reset();

        private:
            friend class TypeSequence;
            explicit Enumerator(const Module* module) : _module(module) {}
            const Module* _module;
            bool _listed = false;
            std::vector<const TypeInfo*> _items;
            std::size_t _next = 0;
            const TypeInfo* _current = nullptr;
        };
        Enumerator GetEnumerator() const { return Enumerator(_module); }
        // Range form (lists at once).
        std::vector<const TypeInfo*> ToVector() const;

    private:
        friend class AssemblyHelper;
        explicit TypeSequence(const Module* module) : _module(module) {}
        const Module* _module;
    };
    static TypeSequence AllTypes(const Module* module);

    // The simple name preceded by the names of the enclosing types, joined by "."
    // (outermost first, no namespace); absent for an absent type.
    static std::optional<std::string> GetTypeName(const TypeInfo* t);

    // The module where FindType looks first (tests and diagnostics).
    static const Module* LastAssembly();
};

}  // namespace Framework
