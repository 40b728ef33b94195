#pragma once
// A file of a user's online save or support save.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DateTime.h"

namespace Framework::Save {

class OnlineFile {
public:
    OnlineFile() = default;
    OnlineFile(std::string name, std::vector<std::uint8_t> content, Base::DateTime lastAccess)
        : Name(std::move(name)), Content(std::move(content)), LastAccess(lastAccess) {}

    std::string Name;
    std::vector<std::uint8_t> Content;
    Base::DateTime LastAccess;
};

}  // namespace Framework::Save
