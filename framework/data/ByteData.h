#pragma once
// A named byte buffer (both absent until set).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class ByteData final {
public:
    std::optional<std::string> Id;
    std::optional<std::vector<std::uint8_t>> Buffer;

    static void Reflect(TypeBuilder<ByteData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ByteData)
