#pragma once
// One integer.

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework::Data {

class IntData {
public:
    std::int32_t value = 0;

    static void Reflect(TypeBuilder<IntData>& t) {
        t.Name("Framework.Data", "IntData").Constructor<>().Field("value", &IntData::value);
    }
};

}  // namespace Framework::Data
