#pragma once
// A backend identity: a profile id with its long-lived account token. Two bundles are equal
// when both texts are; the text form names only the profile id (the token is a secret).
// JSON: {"profileId": ..., "accountToken": ...}.

#include <cstddef>
#include <functional>
#include <string>

#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct IdentityBundle {
    std::string ProfileId;
    std::string AccountToken;

    // "IdentityBundle - <profile id>".
    std::string ToString() const { return "IdentityBundle - " + ProfileId; }

    friend bool operator==(const IdentityBundle&, const IdentityBundle&) = default;
};

void to_json(Json& json, const IdentityBundle& bundle);
// Absent members stay empty; a value that is no object does not decode.
void from_json(const Json& json, IdentityBundle& bundle);

}  // namespace Framework::Online

template <>
struct std::hash<Framework::Online::IdentityBundle> {
    std::size_t operator()(const Framework::Online::IdentityBundle& bundle) const noexcept {
        const std::size_t a = std::hash<std::string>{}(bundle.ProfileId);
        const std::size_t b = std::hash<std::string>{}(bundle.AccountToken);
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
