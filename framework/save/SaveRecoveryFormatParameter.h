#pragma once
// One configured recovery field: where its value is ("UserData.stats.trophies": the save
// file's name without extension, then the path inside its JSON), the text shown before the
// value, the value's format ("F2", "yyyy-MM-dd") and an optional converter (a class made from
// the value, or "Class.StaticMethod" called with it).

#include <optional>
#include <string>

namespace Framework::Save {

struct SaveRecoveryFormatParameter {
    std::string Path;
    std::optional<std::string> Prefix;
    std::optional<std::string> Format;
    std::optional<std::string> ClassName;
};

}  // namespace Framework::Save
