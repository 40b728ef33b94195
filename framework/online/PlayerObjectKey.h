#pragma once
// Names one player's object in the object storage.

#include <string>

namespace Framework::Online {

struct PlayerObjectKey {
    std::string ProfileId;
    std::string Name;
};

}  // namespace Framework::Online
