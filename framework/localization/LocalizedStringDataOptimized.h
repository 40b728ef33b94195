#pragma once
// The texts of one language file: a map of key to text (absent until read).

#include <optional>
#include <string>

#include "core/util/Dictionary.h"
#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Localization {

class LocalizedStringDataOptimized : public Data::GameData {
public:
    std::optional<Dictionary<std::string, std::optional<std::string>>> Values;

    static void Reflect(TypeBuilder<LocalizedStringDataOptimized>& t);
};

}  // namespace Framework::Localization

CELLBLOCK_EXTERN_TYPE(::Framework::Localization::LocalizedStringDataOptimized)
