#pragma once
// Where the social network interfaces keep their linked profile id: in the user record
// under the interface's bag key, so it outlives the process; in the interface's own field
// while there is no record.

#include <string>

namespace Framework::User {
class SocialInterface;
}

namespace Framework::User::Internal {

std::string RecordLinkedProfileId(SocialInterface& social, const std::string& key);
void SetRecordLinkedProfileId(SocialInterface& social, const std::string& key, const std::string& profileId);

}  // namespace Framework::User::Internal
