#pragma once
// The plain property store: a map from key to value, created empty.

#include <string>
#include <unordered_map>

#include "framework/data/IProxyData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class BasicProxy : public IProxyData {
public:
    void SetProperty(const std::string& key, const Any& value) override { _properties[key] = value; }
    Any GetProperty(const std::string& key) override {
        auto it = _properties.find(key);
        return it == _properties.end() ? Any() : it->second;
    }

    static void Reflect(TypeBuilder<BasicProxy>& t);

private:
    std::unordered_map<std::string, Any> _properties;
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::BasicProxy)
