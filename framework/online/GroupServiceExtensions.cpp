#include "framework/online/GroupServiceExtensions.h"

#include <algorithm>

namespace Framework::Online {

bool GroupServiceExtensions::ContainMember(const Group& group, std::string_view profileId) {
    if (!group.Members) return false;
    return std::any_of(group.Members->begin(), group.Members->end(),
                       [&](const GroupMember& member) { return member.ProfileId == profileId; });
}

}  // namespace Framework::Online
