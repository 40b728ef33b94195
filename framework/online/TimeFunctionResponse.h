#pragma once
// The answer of the backend's time service: {"serverTimeMillis": ..., "serverTime": "<ISO 8601>"},
// and what a fetch gives its caller.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/util/JsonUtils.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

struct TimeFunctionResponse {
    std::int64_t serverTimeMillis = 0;
    std::string serverTime;

    bool HasValue() const { return !serverTime.empty(); }
    // serverTime as an ISO 8601 date and time (invariant culture), in UTC; none when it does
    // not parse.
    std::optional<Base::DateTime> ReadDateTime() const;
};

// Absent members keep their defaults.
void from_json(const Json& json, TimeFunctionResponse& response);

struct ServerTimeInfo {
    std::optional<Base::DateTime> ServerTime;
};

}  // namespace Framework::Online
