#pragma once
// One request as the stand-in backend received it.

#include <string>
#include <utility>
#include <vector>

namespace Backend {

struct RecordedRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query, percent codes decoded
    std::string query;   // the text after '?' as it came ("" without one)
    // Every header line, names as sent. Lines of different names come in name order (the
    // HTTP layer does not keep their order on the wire); lines of one name in wire order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool https = false;

    // The first value of the header (names compare without case); "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

}  // namespace Backend
