#pragma once
// The social network a friend comes from.

#include <cstdint>
#include <string>

namespace Framework::User {

enum class FriendOrigin : std::int32_t { Unknown = 0, Facebook = 1, GameCenter = 2 };

// "Unknown", "Facebook", "GameCenter".
std::string ToString(FriendOrigin origin);

}  // namespace Framework::User
