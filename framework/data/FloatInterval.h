#pragma once
// An interval of floats (a value type); text form "min;max".

#include <string>

#include "core/util/Registration.h"

namespace Framework::Data {

struct FloatInterval {
    float min = 0;
    float max = 0;

    FloatInterval() = default;
    FloatInterval(float min, float max) : min(min), max(max) {}
    std::string ToString() const;
    bool operator==(const FloatInterval&) const = default;

    static void Reflect(TypeBuilder<FloatInterval>& t) {
        t.Name("Framework.Data", "FloatInterval")
            .ValueType()
            .Field("min", &FloatInterval::min)
            .Field("max", &FloatInterval::max);
    }
};

}  // namespace Framework::Data
