#pragma once
// A script text run by the script manager.

#include <optional>
#include <string>

#include "framework/data/GameData.h"

namespace Framework::Data {

class ScriptData : public GameData {
public:
    std::optional<std::string> Script;

    static void Reflect(TypeBuilder<ScriptData>& t) {
        t.Name("Framework.Data", "ScriptData").Base<GameData>().Constructor<>().Field("Script", &ScriptData::Script);
    }
};

}  // namespace Framework::Data
