#pragma once
// The parameters a peer sent, from the pieces its payload reads as: the parameter form ends
// every parameter with a space, which reads back as one empty piece at the end.

#include <string>
#include <vector>

namespace RemoteApp {

// The answer serve gives a command it does not know: "error unknown-command NAME".
inline constexpr const char* kErrorAnswer = "error";
inline constexpr const char* kUnknownCommand = "unknown-command";

inline std::vector<std::string> SentParameters(std::vector<std::string> pieces) {
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

}  // namespace RemoteApp
