#include "framework/online/FilePack.h"

#include "core/util/Base64.h"
#include "framework/online/NamesList.h"
#include "framework/util/JsonException.h"

namespace Framework::Online {

void to_json(Json& json, const NamesList& list) {
    json = Json::object();
    if (list.Context) json["context"] = *list.Context;
    json["names"] = list.Names;
}

void from_json(const Json& json, FilePack& pack) {
    pack = FilePack{};
    if (!json.is_object()) throw JsonException("A file pack is a JSON object");
    if (const auto context = json.find("context"); context != json.end() && !context->is_null())
        pack.Context = context->get<std::string>();
    const auto files = json.find("files");
    if (files == json.end() || files->is_null()) return;
    if (!files->is_object()) throw JsonException("The files of a file pack are a JSON object");
    auto& list = pack.Files.emplace();
    for (const auto& [name, content] : files->items()) {
        std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(content.get<std::string>());
        if (!bytes) throw JsonException("The content of '" + name + "' is not Base64");
        list.emplace_back(name, std::move(*bytes));
    }
}

}  // namespace Framework::Online
