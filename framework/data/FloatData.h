#pragma once
// One float.

#include "core/util/Registration.h"

namespace Framework::Data {

class FloatData {
public:
    float value = 0;

    static void Reflect(TypeBuilder<FloatData>& t) {
        t.Name("Framework.Data", "FloatData").Constructor<>().Field("value", &FloatData::value);
    }
};

}  // namespace Framework::Data
