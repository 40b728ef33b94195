#pragma once
// Makes the property store that records of a class want. Store classes declare the kind they
// implement with ProxyDataTemplateAttribute; on first use the factory maps every such class
// of the registered modules to its kind (a second class for one kind is a duplicate-key
// ArgumentException). Records declare the kind they want with ProxyDataAttribute (not
// inherited); the store class found for a record class is cached.

#include <memory>
#include <span>
#include <unordered_map>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/data/IProxyData.h"
#include "framework/data/ProxyDataType.h"

namespace Framework::Data {

class ProxyDataFactory {
public:
    // A new store for records of `type`, made by the store class's public constructor of the
    // given parameter types (none: the parameterless one). Absent when the class carries no
    // ProxyDataAttribute or the constructor gives nothing. A kind without a store class is
    // an ArgumentException "Failed to find proxy data with id {0}"; a store class without
    // that constructor an InvalidOperationException "Failed to find a ctor for proxy data
    // {0}"; a result that is not a store an InvalidCastException.
    static std::shared_ptr<IProxyData> Create(const TypeInfo* type);
    static std::shared_ptr<IProxyData> Create(const TypeInfo* type, std::span<const TypeInfo* const> parameterTypes);
    static std::shared_ptr<IProxyData> Create(const TypeInfo* type, std::span<const TypeInfo* const> parameterTypes,
                                              std::span<const Any> parameters);

    // Kind to store class, and record class to store class (the cache).
    static const std::unordered_map<ProxyDataType, const TypeInfo*>& ProxyById();
    static const std::unordered_map<const TypeInfo*, const TypeInfo*>& ProxyByType();

private:
    struct State;
    static State& Get();
};

}  // namespace Framework::Data
