#pragma once
// The MessagePack form of the identity linked to a social account, as the account's secret
// keeps it: a map keyed by the bundle's member names "ProfileId" and "AccountToken".

#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/IdentityBundle.h"

namespace Framework::User::Internal {

struct LinkedIdentityRecord {
    std::string ProfileId;
    std::string AccountToken;

    static auto MessagePackKeys() {
        using Online::Key;
        return Online::MessagePackObject(Key("ProfileId", &LinkedIdentityRecord::ProfileId),
                                         Key("AccountToken", &LinkedIdentityRecord::AccountToken));
    }
    static LinkedIdentityRecord From(const Online::IdentityBundle& bundle) {
        return {bundle.ProfileId, bundle.AccountToken};
    }
    Online::IdentityBundle ToBundle() const { return {ProfileId, AccountToken}; }
};

}  // namespace Framework::User::Internal
