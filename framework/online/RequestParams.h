#pragma once
// The description of one backend request. Made with "GET", no address, the content type
// "application/json", no body and no extra headers.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Framework::Online {

struct RequestParams {
    std::string Method = "GET";
    // The full address.
    std::string Url;
    // The label of the body and of the "Content-Type" header; none sends
    // "application/x-msgpack".
    std::optional<std::string> ContentType = "application/json";
    // Empty sends no body.
    std::vector<std::uint8_t> Body;
    // Extra request headers, sent in this order.
    std::vector<std::pair<std::string, std::string>> Headers;
};

}  // namespace Framework::Online
