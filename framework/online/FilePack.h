#pragma once
// The answer of a batch download: a context and the files, blob name to content, in the
// answer's order. In JSON, {"context": ..., "files": {"<name>": "<Base64 content>", ...}};
// a content that is not Base64 makes the whole pack unreadable.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct FilePack {
    std::optional<std::string> Context;
    // None when the answer had no "files".
    std::optional<std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> Files;
};

void from_json(const Json& json, FilePack& pack);

}  // namespace Framework::Online
