#pragma once
// A property store: a string-keyed bag of values that a record keeps some of its properties
// in (see ProxyWrapper). The save layer's save objects are stores too.

#include <string>

#include "core/util/Any.h"
#include "core/util/Registration.h"

namespace Framework::Data {

class IProxyData {
public:
    virtual ~IProxyData() = default;
    // Stores the value under the key, replacing an earlier one.
    virtual void SetProperty(const std::string& key, const Any& value) = 0;
    // The value under the key; absent when the key is not there.
    virtual Any GetProperty(const std::string& key) = 0;

    static void Reflect(TypeBuilder<IProxyData>& t) { t.Name("Framework.Data", "IProxyData").Interface(); }
};

}  // namespace Framework::Data
