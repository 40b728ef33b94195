/*
 * Reads and writes the linked id through the shared record helpers; both methods must name the
 * same key, or a stored id is not found.
 */
#include "framework/user/SocialInterfaceGooglePlay.h"

#include "framework/user/internal/RecordLinkedIdentity.h"

namespace Framework::User {

std::string SocialInterfaceGooglePlay::LinkedIdentityProfileId() {
    return Internal::RecordLinkedProfileId(*this, "GooglePlayLinkedIdentity");
}

void SocialInterfaceGooglePlay::SetLinkedIdentityProfileId(const std::string& profileId) {
    Internal::SetRecordLinkedProfileId(*this, "GooglePlayLinkedIdentity", profileId);
}

}  // namespace Framework::User
