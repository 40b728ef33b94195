#pragma once
// A named byte buffer (both absent until set).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Registration.h"

namespace Framework::Data {

class ByteData final {
public:
    std::optional<std::string> Id;
    std::optional<std::vector<std::uint8_t>> Buffer;

    static void Reflect(TypeBuilder<ByteData>& t) {
        t.Name("Framework.Data", "ByteData").Sealed().Constructor<>().Field("Id", &ByteData::Id);
    }
};

}  // namespace Framework::Data
