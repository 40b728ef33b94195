/*
 * Converts the deprecation request and response to and from JSON. The JSON library finds to_json
 * and from_json by argument-dependent lookup, so they must stay in the records' namespace. Writing
 * puts out every key, with null for an empty optional; reading takes null and a missing key alike.
 */
#include "framework/app/startup/DeprecationRecords.h"

namespace Framework::DeprecatedVersions {

namespace {

template <class T>
void PutOptional(Json& json, const char* key, const std::optional<T>& value) {
    if (value)
        json[key] = *value;
    else
        json[key] = nullptr;
}

template <class T>
void GetOptional(const Json& json, const char* key, std::optional<T>& value) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        value.reset();
    else
        value = it->template get<T>();
}

}  // namespace

void to_json(Json& json, const DeprecationRequest& request) {
    json = Json::object();
    json["platform"] = request.platform;
    json["master"] = request.master;
    json["version"] = request.version;
}

void from_json(const Json& json, DeprecationRequest& request) {
    // Reset first, so that an object read into twice keeps nothing of the first reading.
    request = {};
    if (const auto it = json.find("platform"); it != json.end() && !it->is_null()) request.platform = it->get<std::string>();
    if (const auto it = json.find("master"); it != json.end() && !it->is_null()) request.master = it->get<bool>();
    if (const auto it = json.find("version"); it != json.end() && !it->is_null()) request.version = it->get<std::string>();
}

void to_json(Json& json, const DeprecationResponse& response) {
    json = Json::object();
    // With force true and no optional set, the result is {"force": true, "min": null, "max": null,
    // "except": null, "specific": null}.
    json["force"] = response.force;
    PutOptional(json, "min", response.min);
    PutOptional(json, "max", response.max);
    PutOptional(json, "except", response.except);
    PutOptional(json, "specific", response.specific);
}

void from_json(const Json& json, DeprecationResponse& response) {
    // GetOptional clears the optionals by itself; force needs this reset to fall back to its
    // default when its key is absent.
    response = {};
    if (const auto it = json.find("force"); it != json.end() && !it->is_null()) response.force = it->get<bool>();
    GetOptional(json, "min", response.min);
    GetOptional(json, "max", response.max);
    GetOptional(json, "except", response.except);
    GetOptional(json, "specific", response.specific);
}

}  // namespace Framework::DeprecatedVersions
