#pragma once
// The stand-in's geo-IP lookup, on its route table: GET "/api/freegeoip/json/" answers the
// body kept under the store's "geoip/answer" (SetGeoIpAnswer: any text, sent as
// "application/json" as it is, so a test can give a member that is null, empty, of another
// type, or text that is no JSON), else {"ip": "127.0.0.1", "country_code": ""}. No identity
// is checked. Failures and slow answers are scripted with BackendServer::Script.

#include <string>

namespace Backend {

class BackendServer;
class Store;

inline constexpr const char* kGeoIpPath = "/api/freegeoip/json/";

void AddGeoIpRoutes(BackendServer& server);

void SetGeoIpAnswer(Store& store, std::string body);

}  // namespace Backend
