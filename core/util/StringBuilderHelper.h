#pragma once
// Empties a text builder.

#include <string>

namespace Framework {

class StringBuilderHelper {
public:
    // The builder holds no characters afterwards; its capacity stays as it was.
    static void Clear(std::string& builder) { builder.clear(); }
};

}  // namespace Framework
