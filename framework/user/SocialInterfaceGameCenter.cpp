/*
 * Passes both accessors to the shared record helpers under one key, so the getter looks up exactly
 * what the setter stored.
 */
#include "framework/user/SocialInterfaceGameCenter.h"

#include "framework/user/internal/RecordLinkedIdentity.h"

namespace Framework::User {

std::string SocialInterfaceGameCenter::LinkedIdentityProfileId() {
    return Internal::RecordLinkedProfileId(*this, "GameCenterLinkedIdentity");
}

void SocialInterfaceGameCenter::SetLinkedIdentityProfileId(const std::string& profileId) {
    Internal::SetRecordLinkedProfileId(*this, "GameCenterLinkedIdentity", profileId);
}

}  // namespace Framework::User
