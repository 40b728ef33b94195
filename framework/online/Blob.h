#pragma once
// One named file of the backend's storage. Slashes are part of the name ("p1/obj/player").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Online {

struct Blob {
    std::string Name;
    // The MIME type sent with an upload; none for every downloaded blob.
    std::optional<std::string> ContentType;
    std::optional<std::vector<std::uint8_t>> Content;
    // Seconds; 3600 on a new blob, 0 on every downloaded one.
    std::int32_t CacheTtl = 3600;
};

}  // namespace Framework::Online
