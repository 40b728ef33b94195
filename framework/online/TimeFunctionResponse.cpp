#include "framework/online/TimeFunctionResponse.h"

#include "framework/util/IsoDateTime.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

std::optional<Base::DateTime> TimeFunctionResponse::ReadDateTime() const { return ParseIsoDateTime(serverTime); }

void from_json(const Json& json, TimeFunctionResponse& response) {
    if (!json.is_object()) throw Base::FormatException("The time answer is not a JSON object.");
    if (const auto found = json.find("serverTimeMillis"); found != json.end() && found->is_number_integer())
        response.serverTimeMillis = found->get<std::int64_t>();
    if (const auto found = json.find("serverTime"); found != json.end() && found->is_string())
        response.serverTime = found->get<std::string>();
}

}  // namespace Framework::Online
