#include "framework/online/PlayerRegistryObject.h"

#include <exception>

#include "framework/online/internal/JsonMember.h"

namespace Framework::Online {

namespace {

template <class T>
void ReadIfPresent(const Json& json, const char* name, T& member) {
    if (const Json* found = Internal::Member(json, name)) found->get_to(member);
}

}  // namespace

void from_json(const Json& json, PlayerRegistryObject::ClubIconDefinition& icon) {
    if (!json.is_object()) throw JsonException("A club icon is a JSON object");
    ReadIfPresent(json, "animalIndex", icon.animalIndex);
    ReadIfPresent(json, "bg1Index", icon.bg1Index);
    ReadIfPresent(json, "bg2Index", icon.bg2Index);
    ReadIfPresent(json, "bg1Color", icon.bg1Color);
    ReadIfPresent(json, "bg2Color", icon.bg2Color);
    ReadIfPresent(json, "clubName", icon.clubName);
    ReadIfPresent(json, "tag", icon.tag);
}

void to_json(Json& json, const PlayerRegistryObject::ClubIconDefinition& icon) {
    json = {{"animalIndex", icon.animalIndex}, {"bg1Index", icon.bg1Index}, {"bg2Index", icon.bg2Index},
            {"bg1Color", icon.bg1Color},       {"bg2Color", icon.bg2Color}, {"clubName", icon.clubName},
            {"tag", icon.tag}};
}

void from_json(const Json& json, PlayerRegistryObject::ScoreMetaData& data) {
    if (!json.is_object()) throw JsonException("Player metadata is a JSON object");
    ReadIfPresent(json, "u", data.u);
    ReadIfPresent(json, "l", data.l);
    ReadIfPresent(json, "o", data.o);
    ReadIfPresent(json, "c", data.c);
    ReadIfPresent(json, "a", data.a);
    ReadIfPresent(json, "b", data.b);
    ReadIfPresent(json, "v", data.v);
    ReadIfPresent(json, "d", data.d);
    if (const Json* found = Internal::Member(json, "ico"))
        data.ico = found->get<PlayerRegistryObject::ClubIconDefinition>();
}

void to_json(Json& json, const PlayerRegistryObject::ScoreMetaData& data) {
    json = {{"u", data.u}, {"l", data.l}, {"o", data.o}, {"c", data.c}, {"a", data.a},
            {"b", data.b}, {"v", data.v}, {"d", data.d}, {"ico", nullptr}};
    if (data.ico) json["ico"] = *data.ico;
}

std::optional<PlayerRegistryObject::ScoreMetaData> PlayerRegistryObject::meta() const {
    if (!Metadata || Metadata->empty()) return std::nullopt;
    try {
        const Json tree = JsonUtils::ApplyReadSettings(Json::parse(*Metadata));
        if (tree.is_null()) return std::nullopt;
        return tree.get<ScoreMetaData>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PlayerRegistryObject::Nickname() const {
    const std::optional<ScoreMetaData> data = meta();
    return data ? data->u : std::string();
}

std::int32_t PlayerRegistryObject::Level() const {
    const std::optional<ScoreMetaData> data = meta();
    return data ? data->l : 1;
}

std::string PlayerRegistryObject::Country() const {
    const std::optional<ScoreMetaData> data = meta();
    return data ? data->c : std::string();
}

std::string PlayerRegistryObject::Avatar() const {
    const std::optional<ScoreMetaData> data = meta();
    return data ? data->a : std::string();
}

std::optional<PlayerRegistryObject::ClubIconDefinition> PlayerRegistryObject::ClubIcon() const {
    const std::optional<ScoreMetaData> data = meta();
    return data ? data->ico : std::nullopt;
}

}  // namespace Framework::Online
