#pragma once
// A named sample with a path and an expiration date.

#include <memory>
#include <optional>
#include <string>

#include "framework/data/GameData.h"
#include "framework/data/TimeData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class SampleData : public GameData {
public:
    std::optional<std::string> Name;
    std::optional<std::string> Path;
    std::shared_ptr<TimeData> ExpirationDate;

    static void Reflect(TypeBuilder<SampleData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::SampleData)
