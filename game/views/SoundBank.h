#pragma once
// SoundBank: the client data asset of the game's sounds (the file client/SoundBank.json, the
// resource "SoundBank"): the clip lists of the clip-list sound engine, each under the sound id
// the game plays it by, with record-only clips (a name and a length), and the number of
// sources pooled at the start. Build makes the scene object "SoundManager" that carries the
// engine, with its pooled-source template (an audio source) and two mixers, "Music" and
// "Effects", each exposing "Volume", whose groups "music" and "sfxs" take the two volumes;
// a list that names no group plays through the effects group.
//
// File members: "poolOnStart" (30 when left out) and "lists", each an object of "name"
// (required, unique), "clips" (required, at least one, each {"name", "length"} with the length
// in seconds), and, when the list differs from the engine's defaults, "volume", "range"
// ([minimum distance, maximum distance], also the hearing limit), "pitchRange" ([low, high]),
// "spatialBlend" (0 heard without position, 1 fully positional), "delay" (seconds),
// "priority" and "group" ("music" or "sfxs").
//
// An AudioClip file ({"$class": "AudioClip", "length"}) registers a record-only clip under its
// path, named after the file: the first scene's music is "Music/BGM"
// (BGMController::MusicResource), the clip "BGM".

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/app/sound/AudioClipList.h"
#include "game/common/ClientJsonReader.h"
#include "platform/engine/AssetObject.h"

namespace Engine {
class AudioClip;
}

namespace Framework {
class SoundManagerEngine;
}

namespace Game {

class SoundBank final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "SoundBank";
    static constexpr const char* ClipClass = "AudioClip";
    static constexpr const char* LogId = "SoundBank";
    static constexpr const char* MusicGroup = "music";
    static constexpr const char* EffectsGroup = "sfxs";

    struct Entry {
        Framework::AudioClipList list;
        // "music" or "sfxs".
        std::string group = EffectsGroup;
    };

    int poolOnStart = 30;
    std::vector<Entry> lists;

    // The registered bank, or null (logged) without one.
    static SoundBank* Instance();
    static SoundBank* Read(const nlohmann::json& root, ClientJsonReader& reader);
    static Engine::AudioClip* ReadClip(const nlohmann::json& root, ClientJsonReader& reader);
    // The "SoundManager" object with the engine of the registered bank; an engine without
    // lists when there is no bank.
    static Framework::SoundManagerEngine* Build();
    // Whether the bank has a list of that name.
    bool Has(const std::string& name) const;
};

}  // namespace Game
