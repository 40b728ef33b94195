#pragma once
// The profile id of the backend connection; empty while there is none.

#include <string>

#include "framework/online/OnlineCore.h"

namespace Framework::User::Internal {

inline std::string ConnectionProfileId() {
    const Online::OnlineCore* core = Online::OnlineCore::Instance();
    return core != nullptr ? core->ProfileId : std::string();
}

}  // namespace Framework::User::Internal
