#pragma once
// The program's one run-time type registry: the modules in registration order, every
// described type (by C++ type and by full name), and the made array and generic types.
//
// How a type gets described: TypeOf<T>() describes T on first use by running, in this
// order of preference, the static member `T::Reflect(TypeBuilder<T>&)`, a specialisation
// `TypeDescription<T>::Describe(TypeBuilder<T>&)`, or a fallback that names the type after
// its C++ name. The registry itself describes the built-in types and containers (see
// Registration.h). A module lists its types with AddType<T>() in its registration
// function, which each library calls once at start-up (the base and core modules are
// registered by the registry itself).
//
// Lookups by name are hash lookups; everything ordered (modules, types of a module,
// members of a type) keeps its order in vectors. Descriptions are complete before any
// other thread can find a type.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/util/Module.h"
#include "core/util/TypeInfo.h"

namespace Framework {

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers a module after the others; a module of that simple name already
    // registered is returned as it is.
    Module& AddModule(std::string simpleName, std::string version = "1.0.0.0");
    // Registers one more module after the others even when one of that simple name exists:
    // a module loaded again while the game runs. `location` is the file it was read from;
    // absent for a module made in memory, whose location cannot be read.
    Module& LoadModule(std::string simpleName, std::string version, std::optional<std::string> location);
    // The modules in registration order.
    std::vector<const Module*> Modules() const;
    // How many modules are registered; it only grows, so a reader that kept a list of the
    // modules knows by it, without copying the list, that modules were added since.
    std::size_t ModuleCount() const;
    // The module whose simple name is exactly `simpleName`, or absent.
    const Module* GetModule(std::string_view simpleName) const;
    // The base library ("mscorlib": System.*) and the core library ("CalderFramework-Core").
    const Module& BaseModule() const { return *_baseModule; }
    const Module& CoreModule() const { return *_coreModule; }

    // The first registered type of exactly this full name, over all modules; a name of
    // the form "Full.Name, ModuleName" looks in that module only. Absent when none.
    const TypeInfo* GetType(std::string_view fullName) const;
    // The types of this full name in registration order (one name may be in many modules).
    std::vector<const TypeInfo*> GetTypes(std::string_view fullName) const;
    // The described type of a C++ type, or absent.
    const TypeInfo* Find(const std::type_info& type) const;

    // An interface or class that has no C++ type of its own (the platform's collection
    // interfaces, for example), made once per full name.
    const TypeInfo* DescribeByName(const Module& module, std::string nameSpace, std::string name,
                                   std::uint32_t flags, const TypeInfo* baseType = nullptr);
    // The generic definition `nameSpace.name` ("Pool`1") with its parameter names, made once.
    const TypeInfo* GenericDefinition(const Module* module, const std::string& nameSpace, const std::string& name,
                                      const std::vector<std::string>& parameterNames, std::uint32_t flags);
    // The closed generic type of a definition over arguments: the described one when there
    // is one, else a descriptive type without members.
    const TypeInfo* MakeGenericType(const TypeInfo* definition, std::vector<const TypeInfo*> arguments);

    // The array type of `element` with `rank` dimensions as a description only (no values),
    // made once per element and rank; see TypeInfo::MakeArrayType(int).
    const TypeInfo* DescribeArrayType(const TypeInfo* element, int rank);

    // A new generic parameter of a generic method, at `position` of its parameter list.
    const TypeInfo* MethodGenericParameter(std::string name, int position);

    // Attaches an attribute to the field or property `member` that `type` itself declares:
    // for a library above the type's own, which holds the attribute's class and cannot be
    // seen from the type's description, at that library's start-up registration. A type
    // that declares no such member is an ArgumentException.
    void AddMemberAttribute(const TypeInfo* type, std::string_view member, Any attribute);

    // Registration plumbing, used by TypeOf<T>() and the builders.
    std::recursive_mutex& Lock() const { return _lock; }
    TypeInfo* BeginDescribe(const std::type_info& cppType, std::string fallbackName);
    void EndDescribe(TypeInfo* type);
    bool IsComplete(const TypeInfo* type) const;
    // Assigns a type to a module when it has none yet.
    void SetModule(const TypeInfo* type, const Module* module);

private:
    TypeRegistry();
    void Publish(const TypeInfo* type);
    void RegisterBuiltIns();
    // A new type owned by the registry, known to nothing yet.
    TypeInfo* NewType(std::string name);

    mutable std::recursive_mutex _lock;
    std::vector<std::unique_ptr<Module>> _modules;
    Module* _baseModule = nullptr;
    Module* _coreModule = nullptr;
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::type_index, TypeInfo*> _byCpp;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<const TypeInfo*>, NameHash, std::equal_to<>> _byName;
    std::vector<TypeInfo*> _describing;  // types whose description is running (outermost first)
    std::vector<TypeInfo*> _pending;     // described types not yet findable by name
    int _depth = 0;
};

}  // namespace Framework
