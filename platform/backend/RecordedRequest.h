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
    // Every header line as it came on the wire, in order (names as sent, values trimmed).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool https = false;

    // The first value of the header (names compare without case); "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

}  // namespace Backend
