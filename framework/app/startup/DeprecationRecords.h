#pragma once
// The forced-update rule's parts of the remote configuration: what the client asks and what
// the backend answers. MessagePack maps keyed by the member names, and JSON objects with the
// same names (absent texts and lists are null).

#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/util/JsonConverter.h"

namespace Framework::DeprecatedVersions {

struct DeprecationRequest {
    std::string platform;  // the runtime platform's name ("Android")
    bool master = false;   // a master build
    std::string version;   // the application's version name

    static auto MessagePackKeys() {
        using Online::Key;
        return Online::MessagePackObject(Key("platform", &DeprecationRequest::platform),
                                         Key("master", &DeprecationRequest::master),
                                         Key("version", &DeprecationRequest::version));
    }
    friend bool operator==(const DeprecationRequest&, const DeprecationRequest&) = default;
};

struct DeprecationResponse {
    bool force = false;                                  // every version is deprecated
    std::optional<std::string> min;                      // lowest deprecated version
    std::optional<std::string> max;                      // highest deprecated version
    std::optional<std::vector<std::string>> except;      // never deprecated
    std::optional<std::vector<std::string>> specific;    // always deprecated

    static auto MessagePackKeys() {
        using Online::Key;
        return Online::MessagePackObject(Key("force", &DeprecationResponse::force), Key("min", &DeprecationResponse::min),
                                         Key("max", &DeprecationResponse::max), Key("except", &DeprecationResponse::except),
                                         Key("specific", &DeprecationResponse::specific));
    }
    friend bool operator==(const DeprecationResponse&, const DeprecationResponse&) = default;
};

void to_json(Json& json, const DeprecationRequest& request);
void from_json(const Json& json, DeprecationRequest& request);
void to_json(Json& json, const DeprecationResponse& response);
void from_json(const Json& json, DeprecationResponse& response);

}  // namespace Framework::DeprecatedVersions
