#pragma once
// The description of one backend request.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Framework::Online {

struct RequestParams {
    std::string Method = "GET";
    // The full address.
    std::string Url;
    std::string ContentType = "application/json";
    std::vector<std::uint8_t> Body;
    std::map<std::string, std::string> Headers;
};

}  // namespace Framework::Online
