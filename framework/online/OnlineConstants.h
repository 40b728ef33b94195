#pragma once
// The fixed texts of the backend protocol and of the client's files: header names, content
// types, address forms, the secret path and the file and content names the client uses.

#include <string_view>

namespace Framework::Online::OnlineConstants {

// Request headers.
inline constexpr std::string_view ContentTypeHeader = "Content-Type";
inline constexpr std::string_view AuthorizationHeader = "Authorization";
inline constexpr std::string_view ProfileIdHeader = "X-VK-ProfileId";
// The "Authorization" value of an API token.
inline constexpr std::string_view AuthTokenFormat = "kez {0}";

// Content types.
inline constexpr std::string_view JsonContentType = "application/json";
inline constexpr std::string_view MessagePackContentType = "application/x-msgpack";

// Addresses: the game API ("{Protocol}://{MetaApiHost}/api/{service}{path}") and the cloud
// functions ("https://{FunctionHostPath}/{Env}-{name}").
inline constexpr std::string_view GameApiUrlFormat = "{0}://{1}/api/{2}{3}";
inline constexpr std::string_view FunctionUrlFormat = "https://{0}/{1}-{2}";

// An answer holding this text is a sign-in page, not the service's answer.
inline constexpr std::string_view SignInPageMarker = "Sign in - Google Accounts";

// Social-account secrets: network, user id, kind.
inline constexpr std::string_view UserSecretPathFormat = "user-secrets/{0}/{1}/{2}";
// The content path of the identity linked to a social account.
inline constexpr std::string_view LinkedAccountContentPath = "varnok-account";

// Files and paths of the client.
inline constexpr std::string_view SaveFolder = "game_save";
inline constexpr std::string_view ConsentFile = "GDPRRegisteredData";
inline constexpr std::string_view ConsentBlobFormat = "{0}/consent/{1}/{2}";
inline constexpr std::string_view GeoIpPath = "/api/freegeoip/json/";
inline constexpr std::string_view ProfanityServicePath = "/service/plain";

}  // namespace Framework::Online::OnlineConstants
