#pragma once
// A script text run by the script manager.

#include <optional>
#include <string>

#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class ScriptData : public GameData {
public:
    std::optional<std::string> Script;

    static void Reflect(TypeBuilder<ScriptData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::ScriptData)
