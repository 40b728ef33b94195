/*
 * Chooses between the user record and the interface's own field anew at each call.
 */
#include "framework/user/internal/RecordLinkedIdentity.h"

#include "framework/user/QRUserData.h"
#include "framework/user/SocialInterface.h"

namespace Framework::User::Internal {

std::string RecordLinkedProfileId(SocialInterface& social, const std::string& key) {
    const auto record = QRUserData::Instance();
    // The qualified call bypasses virtual dispatch. The overrides call this function, so a virtual
    // call would recurse without end.
    if (!record) return social.SocialInterface::LinkedIdentityProfileId();
    return record->TextOrNone(key).value_or("");
}

void SetRecordLinkedProfileId(SocialInterface& social, const std::string& key, const std::string& profileId) {
    if (const auto record = QRUserData::Instance())
        record->SetProperty(key, Any(profileId));
    else
        social.SocialInterface::SetLinkedIdentityProfileId(profileId);
}

}  // namespace Framework::User::Internal
