#pragma once
// A sound: its event name in the audio engine, the switch group and value to set before
// playing, and the path of a sound asset.

#include <optional>
#include <string>

#include "framework/data/GameData.h"

namespace Framework::Data {

class SoundData : public GameData {
public:
    std::optional<std::string> WwiseName;
    std::optional<std::string> SwitchGroup;
    std::optional<std::string> Switch;
    std::optional<std::string> SoundPath;

    static void Reflect(TypeBuilder<SoundData>& t) {
        t.Name("Framework.Data", "SoundData")
            .Base<GameData>()
            .Constructor<>()
            .Field("WwiseName", &SoundData::WwiseName)
            .Field("SwitchGroup", &SoundData::SwitchGroup)
            .Field("Switch", &SoundData::Switch)
            .Field("SoundPath", &SoundData::SoundPath);
    }
};

}  // namespace Framework::Data
