#pragma once
// A sound: its event name in the audio engine, the switch group and value to set before
// playing, and the path of a sound asset.

#include <optional>
#include <string>

#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class SoundData : public GameData {
public:
    std::optional<std::string> WwiseName;
    std::optional<std::string> SwitchGroup;
    std::optional<std::string> Switch;
    std::optional<std::string> SoundPath;

    static void Reflect(TypeBuilder<SoundData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::SoundData)
