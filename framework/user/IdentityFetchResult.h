#pragma once
// What the login found for one source (a social network's name, or "local" for the save on
// this device): the identity linked there, the save metadata the backend keeps under it and
// the login answer that reads that save. The cloud save chooses among these entries.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/online/AuthInfo.h"
#include "framework/online/IdentityBundle.h"
#include "framework/save/SaveMetadata.h"

namespace Framework::User {

struct IdentityFetchResult {
    std::string source;
    // The metadata's Progress as a float; 0 without metadata.
    float progress = 0;
    // The metadata's ProfileLevel; 0 without metadata.
    std::int32_t profileLevel = 0;
    // The identity linked to the source (the active one for "local"); none when none.
    std::optional<Online::IdentityBundle> identity;
    // None when not fetched.
    std::optional<Save::SaveMetadata> metaData;
    // None when not fetched. Holds an API token: never logged.
    std::optional<Online::AuthInfo> authInfo;
};

}  // namespace Framework::User
