#pragma once
// One value of an A/B test: the random groups it holds for, its number and text, and
// whether it is the control group.

#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/IntInterval.h"

namespace Framework::Data {

class ABTestingValue {
public:
    IntInterval randomGroup;
    float numericValue = 0;
    std::optional<std::string> stringValue;
    bool isControlGroup = false;

    static void Reflect(TypeBuilder<ABTestingValue>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ABTestingValue)
