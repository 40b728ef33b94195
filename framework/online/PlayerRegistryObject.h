#pragma once
// One hit of the player registry: the profile id and a compact JSON text with the player's
// public data. MessagePack map with the keys "id" and "meta".
//
// The public data is read anew from the text on every access: the text parsed with the
// framework's JSON settings into a ScoreMetaData; an empty text, a JSON null or a text that
// does not parse reads as no data, and then the nickname, country and avatar are empty, the
// level is 1 and there is no club icon.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct PlayerRegistryObject {
    // A club's emblem; JSON keys are the member names.
    struct ClubIconDefinition {
        std::int32_t animalIndex = 0;
        std::int32_t bg1Index = 0;
        std::int32_t bg2Index = 0;
        std::string bg1Color;
        std::string bg2Color;
        std::string clubName;
        std::string tag;
    };

    // The JSON of the metadata text; keys are the member names. Only u, l, c, a and ico are
    // read by the registry.
    struct ScoreMetaData {
        std::string u;
        std::int32_t l = 0;
        std::int32_t o = 0;
        std::string c;
        std::string a;
        bool b = false;
        std::string v;
        float d = 0;
        std::optional<ClubIconDefinition> ico;
    };

    std::string PlayerID;
    // None or empty: no public data.
    std::optional<std::string> Metadata;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("id", &PlayerRegistryObject::PlayerID), Key("meta", &PlayerRegistryObject::Metadata));
    }

    std::optional<ScoreMetaData> meta() const;
    std::string Nickname() const;
    std::int32_t Level() const;
    std::string Country() const;
    std::string Avatar() const;
    std::optional<ClubIconDefinition> ClubIcon() const;
};

void from_json(const Json& json, PlayerRegistryObject::ClubIconDefinition& icon);
void to_json(Json& json, const PlayerRegistryObject::ClubIconDefinition& icon);
void from_json(const Json& json, PlayerRegistryObject::ScoreMetaData& data);
void to_json(Json& json, const PlayerRegistryObject::ScoreMetaData& data);

}  // namespace Framework::Online
