#pragma once
// Audio mixers and their groups, record-only: a mixer has a name, the float parameters it
// exposes (each with its value, read back by tests) and the groups made from it; a source
// sends its output to a group (AudioSource::outputAudioMixerGroup), and the group names the
// mixer it belongs to. Both are asset objects, held across frames by Handle.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"

namespace Engine {

class AudioMixerGroup;

class AudioMixer final : public AssetObject {
public:
    explicit AudioMixer(std::string name) { SetName(std::move(name)); }

    // A new group of this mixer.
    AudioMixerGroup* CreateGroup(std::string name);

    // Exposes the parameter with its value (an exposed one takes the new value).
    void ExposeParameter(std::string_view name, float value) {
        if (!SetFloat(name, value)) _parameters.emplace_back(std::string(name), value);
    }
    // False, changing nothing, for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value) {
        for (auto& [key, held] : _parameters)
            if (key == name) {
                held = value;
                return true;
            }
        return false;
    }
    // False for a parameter the mixer does not expose (value left alone).
    bool GetFloat(std::string_view name, float& value) const {
        for (const auto& [key, held] : _parameters)
            if (key == name) {
                value = held;
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<std::string, float>> _parameters;
};

class AudioMixerGroup final : public AssetObject {
public:
    AudioMixerGroup(std::string name, const AudioMixer* mixer) : _mixer(mixer) { SetName(std::move(name)); }
    // nullptr once the mixer is gone.
    AudioMixer* audioMixer() const { return _mixer.Get(); }

private:
    Handle<AudioMixer> _mixer;
};

inline AudioMixerGroup* AudioMixer::CreateGroup(std::string name) {
    return AssetObject::Create<AudioMixerGroup>(std::move(name), this);
}

}  // namespace Engine
