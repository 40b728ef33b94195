#pragma once
// The configuration of one log category, as the application's configuration supplies it.

#include <string>

namespace Framework {

struct LogParameters {
    std::string Id;     // the category key callers pass
    std::string Name;
    std::string Color;  // a colour name of the rich-text console
    bool Enabled = true;
};

}  // namespace Framework
