#pragma once
// The plain property store: a map from key to value, created empty.

#include <string>
#include <unordered_map>

#include "framework/data/IProxyData.h"

namespace Framework::Data {

class BasicProxy : public IProxyData {
public:
    void SetProperty(const std::string& key, const Any& value) override { _properties[key] = value; }
    Any GetProperty(const std::string& key) override {
        auto it = _properties.find(key);
        return it == _properties.end() ? Any() : it->second;
    }

    static void Reflect(TypeBuilder<BasicProxy>& t) {
        t.Name("Framework.Data", "BasicProxy").Implements<IProxyData>().Constructor<>();
    }

private:
    std::unordered_map<std::string, Any> _properties;
};

}  // namespace Framework::Data
