#pragma once
// One effect the named effects pool knows: its name (the last part of its resource path;
// the loaded object carries the same name), whether it shows at any distance from the
// camera, and whether the loaded resource object itself is used instead of an instance.

#include <string>

namespace Game {

struct FXResource {
    std::string name;
    bool bypassDist = false;
    bool keepResourceLoaded = false;
};

}  // namespace Game
