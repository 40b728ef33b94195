#pragma once
// The kinds of property store a record can ask for.

#include "core/util/Registration.h"

namespace Framework::Data {

enum class ProxyDataType : int { SaveObject = 0, ParseObject = 1 };

}  // namespace Framework::Data

template <>
struct Framework::TypeDescription<Framework::Data::ProxyDataType> {
    static void Describe(TypeBuilder<Framework::Data::ProxyDataType>& t) {
        t.Name("Framework.Data", "ProxyDataType")
            .Value("SaveObject", Framework::Data::ProxyDataType::SaveObject)
            .Value("ParseObject", Framework::Data::ProxyDataType::ParseObject);
    }
};
