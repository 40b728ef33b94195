#pragma once
// A module: our stand-in for one of the platform's assemblies, a named unit of code whose
// types are listed in registration order. Modules are registered once, in a fixed order
// (the base library's "mscorlib" first, then the core library's "CalderFramework-Core",
// then those of the libraries above), and live for the whole run.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Exception.h"

namespace Framework {

class TypeInfo;

// Listing a module's types failed for some of them. Types() holds the types that were
// listed, with absent entries where a type failed.
class ReflectionTypeLoadException : public Base::Exception {
public:
    ReflectionTypeLoadException(std::vector<const TypeInfo*> types, std::vector<std::string> loaderMessages);
    std::string TypeName() const override { return "ReflectionTypeLoadException"; }
    std::string FullTypeName() const override { return "System.Reflection.ReflectionTypeLoadException"; }
    const std::vector<const TypeInfo*>& Types() const { return _types; }
    const std::vector<std::string>& LoaderMessages() const { return _loaderMessages; }

private:
    std::vector<const TypeInfo*> _types;
    std::vector<std::string> _loaderMessages;
};

class Module {
public:
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // "Name, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
    const std::string& FullName() const { return _fullName; }
    // The simple name: "CalderFramework-Core".
    const std::string& Name() const { return _name; }
    const std::string& Version() const { return _version; }
    // The file the module was read from ("Name.dll" unless registered otherwise); absent when
    // it cannot be read (a module made in memory).
    const std::optional<std::string>& Location() const { return _location; }
    // The position in the registration order.
    int Index() const { return _index; }

    // Every type of the module in registration order. When a type failed to be described,
    // a ReflectionTypeLoadException carries the others.
    std::vector<const TypeInfo*> GetTypes() const;
    // The type of exactly this full name in the module, or absent.
    const TypeInfo* GetType(std::string_view fullName) const;
    // How many types were added so far, described or failed: a listing taken before is
    // out of date once this has changed.
    std::size_t EntryCount() const {
        std::lock_guard<std::mutex> guard(_lock);
        return _types.size() + _failures.size();
    }

    // Adds a type described elsewhere (registration only; see TypeBuilder and AddType).
    void Add(const TypeInfo* type);
    // Describes a type by running `describe`; a description that throws leaves a failed
    // entry (listed as absent by GetTypes) instead of the type.
    void AddDescribed(const std::function<const TypeInfo*()>& describe);

private:
    friend class TypeRegistry;
    Module(std::string name, std::string version, int index);

    std::string _name;
    std::string _version;
    std::string _fullName;
    std::optional<std::string> _location;
    int _index;
    mutable std::mutex _lock;
    std::vector<const TypeInfo*> _types;
    std::vector<std::string> _failures;
};

}  // namespace Framework
