#pragma once
// The base of objects that keep some properties in a replaceable property store. The
// constructor installs a BasicProxy; typed accessors read and write the store.
//
//   float Length() { return GetProperty<float>("Length"); }      // 0 when never set
//   std::optional<std::string> Name() { return GetProperty<std::optional<std::string>>("Name"); }

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/IProxyData.h"

namespace Framework::Data {

class ProxyWrapper {
public:
    ProxyWrapper();
    // The parameter lists are those a store factory would take; the wrapper installs a
    // BasicProxy and does not use them.
    ProxyWrapper(std::span<const TypeInfo* const> parameterTypes, std::span<const Any> parameters);
    virtual ~ProxyWrapper() = default;

    // The store itself.
    const std::shared_ptr<IProxyData>& GetProxy() const { return _proxyData; }
    // Replaces the store (the save layer puts its own stores in).
    void SetProxy(std::shared_ptr<IProxyData> proxy) { _proxyData = std::move(proxy); }

    static void Reflect(TypeBuilder<ProxyWrapper>& t);

protected:
    // Hands the value to the store; nothing without a store.
    template <class T>
    void SetProperty(const std::string& key, const T& value) {
        if (_proxyData) _proxyData->SetProperty(key, Any(value));
    }
    // The stored value as T: zero (or null, empty optional) when absent; a present value
    // that is not a T is an InvalidCastException.
    template <class T>
    T GetProperty(const std::string& key) const {
        if (!_proxyData) return T{};
        Any value = _proxyData->GetProperty(key);
        if (!value.HasValue()) return T{};
        return value.As<T>();
    }

private:
    std::shared_ptr<IProxyData> _proxyData;
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ProxyWrapper)
