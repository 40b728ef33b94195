#pragma once
// The parameters a peer sent, from the pieces its payload reads as: the parameter form ends
// every parameter with a space, which reads back as one empty piece at the end.

#include <string>
#include <vector>

namespace RemoteApp {

inline std::vector<std::string> SentParameters(std::vector<std::string> pieces) {
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

}  // namespace RemoteApp
