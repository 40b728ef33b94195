/*
 * Keeps the types that belong to one module, together with the messages of those that could not be
 * described. Add settles membership through the TypeRegistry and then lists the type; AddDescribed
 * runs a describing function first and stores its exception, which GetTypes later reports. _lock
 * guards _types and _failures.
 */
#include "core/util/Module.h"

#include <algorithm>

#include "core/util/TypeInfo.h"
#include "core/util/TypeRegistry.h"

namespace Framework {

ReflectionTypeLoadException::ReflectionTypeLoadException(std::vector<const TypeInfo*> types,
                                                         std::vector<std::string> loaderMessages)
    : Base::Exception("Unable to load one or more of the requested types."),
      _types(std::move(types)),
      _loaderMessages(std::move(loaderMessages)) {}

// The full name and location are built from the members because the parameters have been moved
// from, so _name and _version must stay declared before them. "Core" gives the location
// "Core.dll".
Module::Module(std::string name, std::string version, int index)
    : _name(std::move(name)),
      _version(std::move(version)),
      _fullName(_name + ", Version=" + _version + ", Culture=neutral, PublicKeyToken=null"),
      _location(_name + ".dll"),
      _index(index) {}

std::vector<const TypeInfo*> Module::GetTypes() const {
    std::lock_guard<std::mutex> lock(_lock);
    // One stored failure makes GetTypes throw, with the list inside the exception; GetType asks
    // the registry and still works.
    if (!_failures.empty()) throw ReflectionTypeLoadException(_types, _failures);
    return _types;
}

const TypeInfo* Module::GetType(std::string_view fullName) const {
    for (const TypeInfo* t : TypeRegistry::Instance().GetTypes(fullName)) {
        // Modules can hold types of the same full name, so the owner decides.
        if (t->GetModule() == this) return t;
    }
    return nullptr;
}

void Module::Add(const TypeInfo* type) {
    if (!type) return;
    // A closed generic type belongs to the module of its definition, which is what the
    // module lists.
    if (type->IsGenericType() && type->GetGenericTypeDefinition() && !type->IsGenericTypeDefinition())
        type = type->GetGenericTypeDefinition();
    // The registry is called before _lock is taken, and GetModule below tells whether the
    // assignment held.
    TypeRegistry::Instance().SetModule(type, this);
    // A type that already belongs to another module stays listed there only.
    if (type->GetModule() != this) return;
    std::lock_guard<std::mutex> lock(_lock);
    // Keeps a type that is added again, or reached through several closed forms, listed once.
    if (std::find(_types.begin(), _types.end(), type) == _types.end()) _types.push_back(type);
}

void Module::AddDescribed(const std::function<const TypeInfo*()>& describe) {
    const TypeInfo* type = nullptr;
    try {
        // Runs without _lock, which is not recursive, so that the function may itself add types to
        // this module.
        type = describe();
    } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(_lock);
        // A null entry stands in the list for each type that failed, so users of the exception's
        // types must expect nulls.
        _types.push_back(nullptr);
        _failures.emplace_back(e.what());
        return;
    }
    Add(type);
}

}  // namespace Framework
