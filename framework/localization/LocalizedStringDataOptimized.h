#pragma once
// The texts of one language file: a map of key to text (absent until read).

#include <optional>
#include <string>

#include "core/util/Dictionary.h"
#include "framework/data/GameData.h"

namespace Framework::Localization {

class LocalizedStringDataOptimized : public Data::GameData {
public:
    std::optional<Dictionary<std::string, std::optional<std::string>>> Values;

    static void Reflect(TypeBuilder<LocalizedStringDataOptimized>& t) {
        t.Name("Framework.Localization", "LocalizedStringDataOptimized").Base<Data::GameData>().Constructor<>();
    }
};

}  // namespace Framework::Localization
