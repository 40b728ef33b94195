#pragma once
// The JSON form of the backend's answer envelope: an object whose "status" and "data"
// members are matched without regard to letter case (the last of two spellings wins); other
// members are ignored and an absent one leaves its default. A value that is no object does
// not decode.

#include <string>
#include <string_view>

#include "framework/data/ServiceResponse.h"
#include "framework/util/JsonUtils.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

template <class T>
void from_json(const Json& json, ServiceResponse<T>& response) {
    if (!json.is_object()) throw Base::FormatException("The answer envelope is not a JSON object.");
    for (const auto& [key, value] : json.items()) {
        if (Base::Culture::Invariant().EqualsIgnoreCase(key, "status"))
            value.get_to(response.Status);
        else if (Base::Culture::Invariant().EqualsIgnoreCase(key, "data"))
            value.get_to(response.Data);
    }
}

template <class T>
void to_json(Json& json, const ServiceResponse<T>& response) {
    json = Json::object();
    json["status"] = response.Status;
    json["data"] = response.Data;
}

}  // namespace Framework::Online
