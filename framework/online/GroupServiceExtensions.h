#pragma once
// Membership tests on a club record.

#include <string_view>

#include "framework/online/GroupRecords.h"

namespace Framework::Online {

class GroupServiceExtensions {
public:
    // Whether a member of the club has exactly this profile id (case counts); false for a
    // club without members.
    static bool ContainMember(const Group& group, std::string_view profileId);
};

}  // namespace Framework::Online
