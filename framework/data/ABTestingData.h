#pragma once
// An A/B test: its values by random group, and the layer of random groups it draws from.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/data/ABTestingValue.h"
#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class ABTestingData : public GameData {
public:
    std::optional<std::vector<std::shared_ptr<ABTestingValue>>> values;
    std::int32_t randomGroupLayer = 0;

    // The number of the first value whose group holds `randomGroup` (min <= group < max);
    // the first value's when none does; 0 without values.
    float GetValue(std::int32_t randomGroup) const;

    static void Reflect(TypeBuilder<ABTestingData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ABTestingData)
