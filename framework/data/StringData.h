#pragma once
// One text (absent until set).

#include <optional>
#include <string>

#include "core/util/Registration.h"

namespace Framework::Data {

class StringData {
public:
    std::optional<std::string> Content;

    static void Reflect(TypeBuilder<StringData>& t) {
        t.Name("Framework.Data", "StringData").Constructor<>().Field("Content", &StringData::Content);
    }
};

}  // namespace Framework::Data
