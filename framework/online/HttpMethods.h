#pragma once
// The HTTP methods of backend requests.

#include <string_view>

namespace Framework::Online::HttpMethods {

inline constexpr std::string_view Post = "POST";
inline constexpr std::string_view Put = "PUT";
inline constexpr std::string_view Get = "GET";
inline constexpr std::string_view Delete = "DELETE";

}  // namespace Framework::Online::HttpMethods
